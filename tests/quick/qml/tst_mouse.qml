// The mouse as a user uses it on the item: the spin buttons (a click, a held press), a click on a
// digit and a double click, through the window.
import QtQuick
import QtTest
import Tavik as Tavik
import "Pixels.js" as Pixels

Item {
    id: scene
    width: 300
    height: 200

    Component {
        id: spinBox
        Tavik.SpinBox {
            x: 10
            y: 10
            width: implicitWidth + 40
            height: implicitHeight
        }
    }

    SignalSpy { id: changed; signalName: "valueChanged" }
    SignalSpy { id: modified; signalName: "valueModified" }

    TestCase {
        id: testCase
        name: "SpinBoxMouse"
        when: windowShown

        function make(properties) {
            const spin = createTemporaryObject(spinBox, scene, properties || {})
            verify(spin)
            changed.target = modified.target = spin
            changed.clear()
            modified.clear()
            return spin
        }

        // The spin buttons lie at the right edge, one above the other.
        function upButton(spin) { return Qt.point(spin.width - 4, 3) }
        function downButton(spin) { return Qt.point(spin.width - 4, spin.height - 3) }

        // The active digit's box in the palette's highlight: its left edge and width.
        function activeBox(spin) {
            waitForRendering(spin)
            const image = Pixels.of(testCase, scene, spin)
            const y = Math.floor(image.height / 2)
            let left = -1, right = -1
            for (let x = 0; x < image.width; ++x) {
                if (Qt.colorEqual(image.pixel(x, y), spin.palette.highlight)) {
                    if (left < 0)
                        left = x
                    right = x
                }
            }
            return {left: left, width: right - left + 1}
        }

        function test_a_click_on_a_spin_button_steps_once_data() {
            return [{tag: "up", button: upButton, value: 6}, {tag: "down", button: downButton, value: 4}]
        }
        function test_a_click_on_a_spin_button_steps_once(row) {
            const spin = make({value: 5})
            const at = row.button(spin)
            mouseClick(spin, at.x, at.y)
            compare(spin.value, row.value)
            compare(modified.count, 1)
            verify(spin.activeFocus, "a step takes the focus, as a click on the control does")
        }

        function test_a_held_spin_button_repeats_until_released() {
            const spin = make({value: 0, to: 1000, decimals: 0})
            const at = upButton(spin)
            mousePress(spin, at.x, at.y)
            compare(spin.value, 1, "a step at once")
            // Then repeats at the keyboard's rate, after its delay.
            tryVerify(() => spin.value >= 3, 5000, "repeats while held")
            mouseRelease(spin, at.x, at.y)
            const released = spin.value
            wait(300)
            compare(spin.value, released, "no step after the release")
        }

        function test_a_held_spin_button_without_track_spin_tells_once() {
            const spin = make({value: 0, to: 1000, decimals: 0, trackSpin: false})
            const at = upButton(spin)
            mousePress(spin, at.x, at.y)
            tryVerify(() => spin.value >= 2, 5000)
            compare(changed.count, 0, "held back while the button is down")
            mouseRelease(spin, at.x, at.y)
            compare(changed.count, 1)
            compare(modified.count, 1)
        }

        function test_a_held_spin_button_stops_when_qt_quick_takes_the_mouse_away() {
            const spin = make({value: 0, to: 1000, decimals: 0})
            const at = upButton(spin)
            mousePress(spin, at.x, at.y)
            compare(spin.value, 1)
            // Hidden while held: Qt Quick ungrabs the mouse, and the release goes elsewhere.
            spin.visible = false
            mouseRelease(scene, 5, 5)
            const stopped = spin.value
            wait(900)
            compare(spin.value, stopped, "no repeat once the mouse was taken away")
            spin.visible = true
            mouseClick(spin, at.x, at.y)
            compare(spin.value, stopped + 1, "the next click steps once")
        }

        function test_a_click_on_a_digit_makes_it_active_and_takes_the_focus() {
            const spin = make({to: 10000, value: 1234.56})
            spin.forceActiveFocus()
            const box = activeBox(spin)
            verify(box.left > 0, "the units' box is drawn")
            // Two digits left of the units: the hundreds.
            mouseClick(spin, box.left - box.width - box.width / 2, spin.height / 2)
            compare(spin.activeDigit, 2)
            compare(spin.stepSize, 100)
            compare(modified.count, 0)
        }

        function test_a_click_on_an_unfocused_item_focuses_it() {
            const spin = make({to: 10000, value: 1234.56})
            verify(!spin.activeFocus)
            mouseClick(spin, spin.width / 2, spin.height / 2)
            verify(spin.activeFocus)
        }

        function test_a_double_click_zeroes_the_digits_right_of_the_clicked_one() {
            const spin = make({to: 10000, value: 1234.56})
            spin.forceActiveFocus()
            const box = activeBox(spin)
            mouseDoubleClickSequence(spin, box.left - box.width / 2, spin.height / 2)
            compare(spin.activeDigit, 1)
            compare(spin.value, 1230)
            compare(modified.count, 1)
        }

        function test_a_disabled_item_takes_no_click() {
            const spin = make({value: 5, enabled: false})
            const at = upButton(spin)
            mouseClick(spin, at.x, at.y)
            compare(spin.value, 5)
            verify(!spin.activeFocus)
        }
    }
}
