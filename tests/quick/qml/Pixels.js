// The pixels of an item as the window shows them, in device pixels (`ratio` to a logical pixel).
// TestCase.grabImage() crops the window's grab by the item's own x and y, which are its parent's
// coordinates (right only for a child of the scene's root), and by its logical size, even where
// the grab holds device pixels (Qt 6.4). So the root (at the window's origin) is grabbed and read
// over the item's rectangle in the scene; the item must lie in the part of the root that the
// grab holds.
.pragma library

function of(testCase, root, item, ratio) {
    ratio = ratio || 1
    const image = testCase.grabImage(root)
    const at = item.mapToItem(root, 0, 0)
    const left = Math.round(at.x * ratio), top = Math.round(at.y * ratio)
    return {
        ratio: ratio,
        width: Math.round(item.width * ratio),
        height: Math.round(item.height * ratio),
        pixel: (x, y) => image.pixel(left + x, top + y),
    }
}

function count(shown, colour) {
    let n = 0
    for (let y = 0; y < shown.height; ++y)
        for (let x = 0; x < shown.width; ++x)
            if (Qt.colorEqual(shown.pixel(x, y), colour))
                ++n
    return n
}
