// The clipboard: Ctrl+C and Ctrl+Insert copy the value as shown, Ctrl+V and Shift+Insert paste a
// number as typed digits are taken; a text that is no number changes nothing.
import QtQuick
import QtTest
import Tavik as Tavik

Item {
    id: scene
    width: 300
    height: 200

    // Qt Quick's own way to the clipboard.
    TextEdit { id: clipboard; visible: false }
    function setClipboard(text) {
        clipboard.text = text
        clipboard.selectAll()
        clipboard.copy()
    }
    function clipboardText() {
        clipboard.text = ""
        clipboard.paste()
        return clipboard.text
    }

    Component {
        id: spinBox
        Tavik.SpinBox { width: implicitWidth; height: implicitHeight }
    }

    SignalSpy { id: modified; signalName: "valueModified" }
    SignalSpy { id: refused; signalName: "pasteRefused" }

    TestCase {
        id: testCase
        name: "SpinBoxClipboard"
        when: windowShown

        function focused(properties) {
            const spin = createTemporaryObject(spinBox, scene, properties || {})
            verify(spin)
            spin.forceActiveFocus()
            modified.target = refused.target = spin
            modified.clear()
            refused.clear()
            return spin
        }

        function test_copy_takes_the_value_as_shown_data() {
            return [
                {tag: "ctrl_c", key: Qt.Key_C, modifiers: Qt.ControlModifier},
                {tag: "ctrl_insert", key: Qt.Key_Insert, modifiers: Qt.ControlModifier},
            ]
        }
        function test_copy_takes_the_value_as_shown(row) {
            const spin = focused({to: 10000, value: 1234.5, thousandSeparator: ","})
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)  // beyond the number: a placeholder digit is shown, not copied
            setClipboard("")
            keyClick(row.key, row.modifiers)
            compare(scene.clipboardText(), "1,234.50")
        }

        function test_paste_sets_the_number_data() {
            return [
                {tag: "ctrl_v", key: Qt.Key_V, modifiers: Qt.ControlModifier, text: "42.5", value: 42.5},
                {tag: "shift_insert", key: Qt.Key_Insert, modifiers: Qt.ShiftModifier, text: "7", value: 7},
                {tag: "with_separators_and_blanks", key: Qt.Key_V, modifiers: Qt.ControlModifier,
                 text: "  1,234.25 ", value: 1234.25},
                {tag: "clamped_to_the_range", key: Qt.Key_V, modifiers: Qt.ControlModifier, text: "99999",
                 value: 10000},
                {tag: "at_the_shown_decimals", key: Qt.Key_V, modifiers: Qt.ControlModifier, text: "3.14159",
                 value: 3.14},
            ]
        }
        function test_paste_sets_the_number(row) {
            const spin = focused({to: 10000, thousandSeparator: ","})
            setClipboard(row.text)
            keyClick(row.key, row.modifiers)
            compare(spin.value, row.value)
            compare(modified.count, 1)
            compare(refused.count, 0)
        }

        function test_a_text_that_is_no_number_is_refused_data() {
            return [
                {tag: "letters", text: "twelve", editable: true},
                {tag: "blanks", text: "   ", editable: true},
                {tag: "not_editable", text: "5", editable: false},
            ]
        }
        function test_a_text_that_is_no_number_is_refused(row) {
            const spin = focused({value: 3, editable: row.editable})
            setClipboard(row.text)
            keyClick(Qt.Key_V, Qt.ControlModifier)
            compare(spin.value, 3)
            compare(modified.count, 0)
            compare(refused.count, 1)
            compare(refused.signalArguments[0][0], row.text)
        }
    }
}
