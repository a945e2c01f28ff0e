// Run at a device pixel ratio of 2 (QT_SCALE_FACTOR=2): the library draws the item at the
// window's device pixels, not at its logical pixels scaled up.
import QtQuick
import QtTest
import Tavik as Tavik
import "../qml/Pixels.js" as Pixels

Item {
    id: scene
    width: 300
    height: 200

    Tavik.SpinBox {
        id: spin
        x: 10
        y: 10
        width: implicitWidth
        height: implicitHeight
        to: 10000
        value: 1234.5
        focus: true
    }

    TestCase {
        id: testCase
        name: "SpinBoxDevicePixels"
        when: windowShown

        function test_drawn_at_the_device_pixels() {
            compare(Screen.devicePixelRatio, 2)
            const image = Pixels.of(testCase, scene, spin, 2)
            compare(image.width, 2 * spin.width)
            compare(image.height, 2 * spin.height)
            // A logical pixel scaled up would be a block of four equal device pixels each; the
            // glyphs, rasterised at the device size, are not.
            let split = 0
            for (let y = 0; y + 1 < image.height; y += 2)
                for (let x = 0; x + 1 < image.width; x += 2) {
                    const c = image.pixel(x, y)
                    if (!Qt.colorEqual(c, image.pixel(x + 1, y)) || !Qt.colorEqual(c, image.pixel(x, y + 1)) ||
                        !Qt.colorEqual(c, image.pixel(x + 1, y + 1)))
                        ++split
                }
            verify(split > 10, "device pixels of their own: " + split)
        }
    }
}
