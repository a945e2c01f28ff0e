// The widget's editing properties, from the same model: readOnly, keyboardTracking,
// specialValueText, cleanText and digitRefused(), with real keys on the focused item; and the
// active digit written with the digit it has, which keeps the step.
import QtQuick
import QtTest
import Tavik as Tavik

Item {
    id: scene
    width: 300
    height: 200

    Component {
        id: spinBox
        Tavik.SpinBox { x: 10; y: 10; width: implicitWidth; height: implicitHeight }
    }

    SignalSpy { id: changed; signalName: "valueChanged" }
    SignalSpy { id: modified; signalName: "valueModified" }
    SignalSpy { id: spy }

    TestCase {
        id: testCase
        name: "SpinBoxEditing"
        when: windowShown

        function focused(properties) {
            const spin = createTemporaryObject(spinBox, scene, properties || {})
            verify(spin)
            spin.forceActiveFocus()
            verify(spin.activeFocus)
            changed.target = modified.target = spin
            changed.clear()
            modified.clear()
            return spin
        }

        function test_defaults_are_the_widgets() {
            const spin = focused()
            compare(spin.readOnly, false)
            compare(spin.keyboardTracking, true)
            compare(spin.specialValueText, "")
            compare(spin.cleanText, "0.00")
        }

        function test_read_only_leaves_the_value_to_the_program_data() {
            return [
                {tag: "up", key: Qt.Key_Up},
                {tag: "page_up", key: Qt.Key_PageUp},
                {tag: "a_digit", key: Qt.Key_7},
                {tag: "minus", key: Qt.Key_Minus},
                {tag: "delete", key: Qt.Key_Delete},
                {tag: "ctrl_0", key: Qt.Key_0, modifiers: Qt.ControlModifier},
            ]
        }
        function test_read_only_leaves_the_value_to_the_program(row) {
            const spin = focused({from: -100, to: 100, value: 12.34, readOnly: true})
            keyClick(row.key, row.modifiers || Qt.NoModifier)
            compare(spin.value, 12.34)
            compare(modified.count, 0)
            keyClick(Qt.Key_Right)
            compare(spin.activeDigit, -1, "the active digit still moves")
            spin.increase()
            compare(spin.value, 12.44, "the program's step still works")
            spin.value = 3
            compare(spin.value, 3)
        }

        function test_keyboard_tracking_off_tells_typing_once_at_return() {
            const spin = focused({to: 1000, value: 12.34, keyboardTracking: false})
            keyClick(Qt.Key_Left)  // the tens
            keyClick(Qt.Key_7)
            keyClick(Qt.Key_9)
            compare(spin.value, 79.34, "the value follows the typing")
            compare(changed.count, 0, "held back while typing")
            keyClick(Qt.Key_Return)
            compare(changed.count, 1)
            compare(modified.count, 1, "the user's change")
            keyClick(Qt.Key_Up)
            compare(changed.count, 2, "steps are told at once")
        }

        function test_special_value_text_stands_at_the_minimum() {
            const spin = focused({from: 0, to: 10, specialValueText: "Auto"})
            compare(spin.displayText, "Auto")
            compare(spin.cleanText, "0.00", "always the number")
            keyClick(Qt.Key_Up)
            compare(spin.displayText, "1.00")
            spin.value = 0
            compare(spin.displayText, "Auto")
        }

        function test_special_value_text_widens_the_item() {
            const spin = focused({from: 0, to: 10})
            const plain = spin.implicitWidth
            spin.specialValueText = "Automatic setting"
            verify(spin.implicitWidth > plain, "room for the longer text")
        }

        function test_clean_text_is_the_number_alone() {
            const spin = focused({to: 10000, value: 1234.5, prefix: "$ ", suffix: " kg", thousandSeparator: ","})
            compare(spin.displayText, "$ 1,234.50 kg")
            compare(spin.cleanText, "1,234.50")
            spy.target = spin
            spy.signalName = "cleanTextChanged"
            spy.clear()
            spin.suffix = " t"
            compare(spy.count, 0, "the number is the same")
            keyClick(Qt.Key_Up)
            compare(spin.cleanText, "1,235.50")
            compare(spy.count, 1)
            spy.target = null
        }

        function test_a_digit_left_of_the_minus_sign_is_refused() {
            const spin = focused({from: -100, to: 100, value: -5})
            spin.activeDigit = 2
            spy.target = spin
            spy.signalName = "digitRefused"
            spy.clear()
            keyClick(Qt.Key_9)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "9")
            compare(spin.value, -5)
            compare(changed.count, 0)
            spy.target = null
        }

        function test_writing_the_active_digit_it_has_keeps_the_step() {
            const spin = focused({to: 1000})
            spin.stepSize = 0.05
            compare(spin.activeDigit, -2)
            spin.activeDigit = -2
            compare(spin.stepSize, 0.05, "as a binding evaluated again would write it")
            spin.activeDigit = -1
            compare(spin.stepSize, 0.1)
        }

        function test_each_change_is_signalled_once_data() {
            return [
                {tag: "read_only", property: "readOnly", value: true},
                {tag: "keyboard_tracking", property: "keyboardTracking", value: false},
                {tag: "special_value_text", property: "specialValueText", value: "Auto"},
            ]
        }
        function test_each_change_is_signalled_once(row) {
            const spin = focused()
            spy.target = spin
            spy.signalName = row.property + "Changed"
            spy.clear()
            spin[row.property] = row.value
            compare(spy.count, 1, "a change")
            spin[row.property] = row.value
            compare(spy.count, 1, "no change, no signal")
            spy.target = null
        }
    }
}
