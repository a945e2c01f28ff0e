// The wheel over the item: it steps the focused item once a notch; an unfocused item, and a
// focused one where no step can go, pass the turn on to the items beneath, as Qt Quick Controls'
// SpinBox does.
import QtQuick
import QtTest
import Tavik as Tavik

Item {
    id: scene
    width: 300
    height: 200

    property int turnsBeneath: 0
    WheelHandler {
        onWheel: scene.turnsBeneath++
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

    SignalSpy { id: modified; signalName: "valueModified" }

    TestCase {
        id: testCase
        name: "SpinBoxWheel"
        when: windowShown

        function make(properties) {
            const spin = createTemporaryObject(spinBox, scene, properties || {})
            verify(spin)
            modified.target = spin
            modified.clear()
            scene.turnsBeneath = 0
            return spin
        }

        function test_each_notch_steps_the_focused_item_data() {
            return [
                {tag: "one_notch_up", deltas: [120], value: 6, steps: 1},
                {tag: "one_notch_down", deltas: [-120], value: 4, steps: 1},
                {tag: "two_notches", deltas: [120, 120], value: 7, steps: 2},
                {tag: "half_notches_add_up", deltas: [60, 60], value: 6, steps: 1},
                {tag: "a_half_notch_is_no_step", deltas: [60], value: 5, steps: 0},
            ]
        }
        function test_each_notch_steps_the_focused_item(row) {
            const spin = make({value: 5})
            spin.forceActiveFocus()
            for (const delta of row.deltas)
                mouseWheel(spin, spin.width / 3, spin.height / 2, 0, delta)
            compare(spin.value, row.value)
            compare(modified.count, row.steps)
            compare(scene.turnsBeneath, 0, "a focused item keeps its turns")
        }

        function test_an_unfocused_item_passes_the_turn_on() {
            const spin = make({value: 5})
            verify(!spin.activeFocus)
            mouseWheel(spin, spin.width / 3, spin.height / 2, 0, 120)
            compare(spin.value, 5)
            compare(scene.turnsBeneath, 1)
        }

        function test_a_turn_where_no_step_can_go_is_passed_on() {
            const spin = make({value: 99.99})
            spin.forceActiveFocus()
            mouseWheel(spin, spin.width / 3, spin.height / 2, 0, 120)
            compare(spin.value, 99.99)
            compare(scene.turnsBeneath, 1)
        }
    }
}
