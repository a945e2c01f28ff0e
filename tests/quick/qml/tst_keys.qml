// The keys as a user presses them on the focused item: real key events through the window.
import QtQuick
import QtTest
import Tavik as Tavik

Item {
    id: scene
    width: 300
    height: 200

    property int returns: 0
    property int shortcuts: 0
    Keys.onReturnPressed: returns++

    Shortcut {
        sequences: ["Ctrl+C", "Up", "5"]
        onActivated: scene.shortcuts++
    }

    Component {
        id: spinBox
        Tavik.SpinBox {
            x: 10
            y: 10
            width: implicitWidth
            height: implicitHeight
        }
    }

    SignalSpy { id: changed; signalName: "valueChanged" }
    SignalSpy { id: modified; signalName: "valueModified" }

    TestCase {
        id: testCase
        name: "SpinBoxKeys"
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

        function test_up_and_down_step_as_the_users_change_data() {
            return [
                {tag: "up", key: Qt.Key_Up, value: 6.25},
                {tag: "down", key: Qt.Key_Down, value: 4.25},
                {tag: "up_by_a_tenth", key: Qt.Key_Up, digit: -1, value: 5.35},
                {tag: "down_held_at_the_minimum", key: Qt.Key_Down, start: 0, value: 0},
            ]
        }
        function test_up_and_down_step_as_the_users_change(row) {
            const spin = focused({value: row.start === undefined ? 5.25 : row.start})
            if (row.digit !== undefined)
                spin.activeDigit = row.digit
            changed.clear()
            keyClick(row.key)
            compare(spin.value, row.value)
            const moved = row.start === undefined
            compare(changed.count, moved ? 1 : 0)
            compare(modified.count, moved ? 1 : 0)
        }

        function test_left_and_right_move_the_active_digit_data() {
            return [
                {tag: "left_to_the_tens", keys: [Qt.Key_Left], digit: 1},
                {tag: "right_to_the_tenths", keys: [Qt.Key_Right], digit: -1},
                {tag: "right_stops_at_the_last_decimal", keys: [Qt.Key_Right, Qt.Key_Right, Qt.Key_Right], digit: -2},
            ]
        }
        function test_left_and_right_move_the_active_digit(row) {
            const spin = focused({to: 1000})
            for (const key of row.keys)
                keyClick(key)
            compare(spin.activeDigit, row.digit)
            compare(spin.stepSize, Math.pow(10, row.digit))
            compare(modified.count, 0, "no value changed")
        }

        function test_the_keys_of_toolkits_spin_boxes_data() {
            return [
                {tag: "page_up_takes_ten_steps", key: Qt.Key_PageUp, value: 15.25, digit: 0},
                {tag: "page_down_takes_ten_steps", key: Qt.Key_PageDown, value: -4.75, digit: 0},
                {tag: "ctrl_up_takes_ten_steps", key: Qt.Key_Up, modifiers: Qt.ControlModifier, value: 15.25, digit: 0},
                {tag: "minus_sets_the_sign", key: Qt.Key_Minus, value: -5.25, digit: 0},
                {tag: "delete_zeroes_the_active_digit", key: Qt.Key_Delete, value: 0.25, digit: 0},
                {tag: "home_goes_to_the_leading_digit", key: Qt.Key_Home, start: -2, value: 5.25, digit: 0},
                {tag: "end_goes_to_the_last_decimal", key: Qt.Key_End, value: 5.25, digit: -2},
            ]
        }
        function test_the_keys_of_toolkits_spin_boxes(row) {
            const spin = focused({from: -100, to: 100, value: 5.25})
            if (row.start !== undefined)
                spin.activeDigit = row.start
            keyClick(row.key, row.modifiers || Qt.NoModifier)
            compare(spin.value, row.value)
            compare(spin.activeDigit, row.digit)
        }

        function test_typed_digits_overwrite_and_move_right() {
            const spin = focused({to: 1000, value: 12.34})
            keyClick(Qt.Key_Left)  // the tens
            keyClick(Qt.Key_7)
            compare(spin.value, 72.34)
            compare(spin.activeDigit, 0, "on to the units")
            keyClick(Qt.Key_9)
            compare(spin.value, 79.34)
            compare(modified.count, 2)
        }

        function test_typing_is_off_when_not_editable() {
            const spin = focused({to: 1000, value: 12.34, editable: false})
            keyClick(Qt.Key_7)
            compare(spin.value, 12.34)
            keyClick(Qt.Key_Up)
            compare(spin.value, 13.34, "the arrows still step")
        }

        function test_ctrl_0_zeroes_the_digits_right_of_the_active_one() {
            const spin = focused({to: 10000, value: 1234.56})
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)  // the hundreds
            keyClick(Qt.Key_0, Qt.ControlModifier)
            compare(spin.value, 1200)
            compare(spin.displayText, "1200.00")
            compare(modified.count, 1)
        }

        function test_a_held_key_without_track_spin_tells_once_at_its_release() {
            const spin = focused({value: 1, trackSpin: false})
            keyPress(Qt.Key_Up)
            keyPress(Qt.Key_Up)
            keyPress(Qt.Key_Up)
            compare(spin.value, 4)
            compare(changed.count, 0, "held back while the key is down")
            keyRelease(Qt.Key_Up)
            compare(changed.count, 1)
            compare(modified.count, 1)
        }

        function test_keys_the_control_does_not_use_go_on_to_the_items_around_it() {
            const spin = focused({value: 1})
            scene.returns = 0
            keyClick(Qt.Key_Return)
            compare(scene.returns, 1, "Return reaches the scene")
            compare(spin.value, 1)
        }

        function test_no_shortcut_takes_a_key_the_control_uses_data() {
            return [
                {tag: "ctrl_c", key: Qt.Key_C, modifiers: Qt.ControlModifier, value: 5},
                {tag: "up", key: Qt.Key_Up, modifiers: Qt.NoModifier, value: 6},
                {tag: "a_typed_digit", key: Qt.Key_5, modifiers: Qt.NoModifier, value: 5},
            ]
        }
        function test_no_shortcut_takes_a_key_the_control_uses(row) {
            const spin = focused({value: 5})
            scene.shortcuts = 0
            keyClick(row.key, row.modifiers)
            compare(scene.shortcuts, 0)
            compare(spin.value, row.value)
        }
    }
}
