// The look of Qt Quick: the colours of the palette the item takes from the items and the window
// around it (the active digit's box in Highlight with the digit in HighlightedText, the field in
// Base, the digits in Text), followed as it changes, and the disabled group while disabled.
import QtQuick
import QtTest
import Tavik as Tavik
import "Pixels.js" as Pixels

Item {
    id: scene
    width: 300
    height: 200
    palette.highlight: "#c81e1e"
    palette.highlightedText: "#ffff00"
    palette.base: "#e6f0ff"
    palette.text: "#003c00"
    palette.disabled.base: "#d2d2d2"
    palette.disabled.text: "#7f7f7f"

    Component {
        id: spinBox
        Tavik.SpinBox { x: 10; y: 10; width: implicitWidth; height: implicitHeight }
    }

    TestCase {
        id: testCase
        name: "SpinBoxLook"
        when: windowShown

        function count(image, colour) { return Pixels.count(image, colour) }

        function shown(spin) {
            waitForRendering(spin)
            return Pixels.of(testCase, scene, spin)
        }

        function test_the_colours_are_the_palettes() {
            const spin = createTemporaryObject(spinBox, scene, {value: 12.5})
            spin.forceActiveFocus()
            const image = shown(spin)
            verify(count(image, "#c81e1e") > 20, "the box in Highlight")
            verify(count(image, "#ffff00") > 0, "its digit in HighlightedText")
            verify(count(image, "#e6f0ff") > image.width * image.height / 3, "the field in Base")
            verify(count(image, "#003c00") > 10, "the digits in Text")
        }

        function test_a_palette_change_is_followed() {
            const spin = createTemporaryObject(spinBox, scene, {value: 12.5})
            spin.forceActiveFocus()
            shown(spin)
            scene.palette.highlight = "#1e50c8"
            const image = shown(spin)
            compare(count(image, "#c81e1e"), 0, "the old highlight is gone")
            verify(count(image, "#1e50c8") > 20, "the box in the new one")
            scene.palette.highlight = "#c81e1e"
        }

        function test_the_items_own_palette_wins() {
            const spin = createTemporaryObject(spinBox, scene, {value: 12.5, "palette.base": "#fff0e6"})
            const image = shown(spin)
            verify(count(image, "#fff0e6") > image.width * image.height / 3)
            compare(count(image, "#e6f0ff"), 0)
        }

        function test_disabled_takes_the_disabled_group() {
            const spin = createTemporaryObject(spinBox, scene, {value: 12.5})
            spin.forceActiveFocus()
            spin.enabled = false
            const image = shown(spin)
            verify(count(image, "#d2d2d2") > image.width * image.height / 3, "the field in the disabled Base")
            verify(count(image, "#7f7f7f") > 10, "the digits in the disabled Text")
            compare(count(image, "#c81e1e"), 0, "no box")
            compare(count(image, "#003c00"), 0)
        }
    }
}
