// Keyboard focus as Qt Quick has it: the Tab chain (activeFocusOnTab), KeyNavigation, a focus
// scope, and the active digit's box drawn only while the item has the active focus.
import QtQuick
import QtQuick.Controls
import QtTest
import Tavik as Tavik
import "Pixels.js" as Pixels

Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: chain
        Column {
            property alias first: first
            property alias spin: spin
            property alias peer: peer
            property alias last: last
            spacing: 4
            TextInput { id: first; width: 100; height: 20; text: "name"; activeFocusOnTab: true }
            Tavik.SpinBox { id: spin; width: implicitWidth; height: implicitHeight }
            SpinBox { id: peer; editable: true }
            TextInput { id: last; width: 100; height: 20; text: "last"; activeFocusOnTab: true }
        }
    }

    Component {
        id: navigated
        Column {
            property alias spin: spin
            property alias other: other
            property alias third: third
            Tavik.SpinBox {
                id: spin
                width: implicitWidth
                height: implicitHeight
                KeyNavigation.tab: third
                KeyNavigation.down: other
                KeyNavigation.priority: KeyNavigation.AfterItem
            }
            TextInput { id: other; width: 100; height: 20 }
            TextInput { id: third; width: 100; height: 20 }
        }
    }

    Component {
        id: scoped
        FocusScope {
            property alias spin: spin
            width: 200
            height: 40
            Tavik.SpinBox { id: spin; focus: true; width: implicitWidth; height: implicitHeight }
        }
    }

    TestCase {
        id: testCase
        name: "SpinBoxFocus"
        when: windowShown

        function highlightPixels(item) {
            return Pixels.count(Pixels.of(testCase, scene, item), item.palette.highlight)
        }

        function test_tab_and_backtab_pass_through_the_item() {
            const column = createTemporaryObject(chain, scene)
            column.first.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(column.spin.activeFocus, "Tab from the text input reaches the item")
            keyClick(Qt.Key_Tab)
            verify(!column.spin.activeFocus, "and goes on from it")
            verify(column.peer.activeFocus || column.peer.contentItem.activeFocus, "to Quick Controls' SpinBox")
            keyClick(Qt.Key_Backtab)
            verify(column.spin.activeFocus, "Shift+Tab comes back")
            keyClick(Qt.Key_Backtab)
            verify(column.first.activeFocus)
        }

        function test_an_item_out_of_the_tab_chain_is_passed_by() {
            const column = createTemporaryObject(chain, scene)
            column.spin.activeFocusOnTab = false
            column.first.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(!column.spin.activeFocus)
        }

        function test_key_navigation_takes_the_keys_the_control_leaves() {
            const column = createTemporaryObject(navigated, scene)
            column.spin.forceActiveFocus()
            keyClick(Qt.Key_Down)
            verify(column.spin.activeFocus, "Down steps the control before KeyNavigation gets it")
            compare(column.spin.value, 0)
            keyClick(Qt.Key_Tab)
            verify(column.third.activeFocus, "KeyNavigation.tab")
        }

        function test_focus_inside_a_focus_scope() {
            const scope = createTemporaryObject(scoped, scene)
            verify(!scope.spin.activeFocus)
            scope.forceActiveFocus()
            verify(scope.spin.activeFocus, "the scope's focus item gets the active focus")
        }

        function test_the_box_is_drawn_only_with_the_active_focus() {
            const column = createTemporaryObject(chain, scene)
            column.spin.value = 1.5
            column.first.forceActiveFocus()
            waitForRendering(column.spin)
            compare(highlightPixels(column.spin), 0, "no box without the focus")
            column.spin.forceActiveFocus()
            waitForRendering(column.spin)
            verify(highlightPixels(column.spin) > 20, "the box in the palette's highlight")
            column.last.forceActiveFocus()
            waitForRendering(column.spin)
            compare(highlightPixels(column.spin), 0, "gone with the focus")
        }
    }
}
