// On a screen of device pixel ratio 2 the spin edit keeps its geometry in logical pixels, as
// every Qt widget does, and draws at device pixels: its glyphs are rasterised at twice the size,
// not doubled from the ordinary screen's, and its lines and frames cover the device pixels of the
// logical ones. The program runs with QT_SCALE_FACTOR=2.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "Dispatch.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

constexpr uint32_t kGround = 0xFFFF00, kInk = 0xFF0000;

class HighDpi : public testing::Test {
protected:
    void SetUp() override {
        Reports().clear();
        form = ShowTestForm(
            "object F: TTestForm\n"
            "  ClientWidth = 200\n"
            "  ClientHeight = 60\n"
            "  object E: TTavikSpinEdit\n"
            "    Left = 8\n"
            "    Top = 8\n"
            "    Color = clYellow\n"
            "    ParentFont = False\n"
            "    Font.Color = clRed\n"
            "    Font.Height = 17\n"
            "    Font.Name = 'Arial'\n"
            "    Decimals = 0\n"
            "    MinValue = 0\n"
            "    MaxValue = 99999\n"
            "    Value = 88888\n"
            "  end\n"
            "end\n");
        E = form->Find<TTavikSpinEdit>("E");
        ASSERT_NE(E, nullptr);
        ProcessEvents();
        ASSERT_EQ(E->Surface().Scale(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
    void TearDown() override { form.reset(); }

    // The device pixel at (x, y) of E's client area, as 0xRRGGBB.
    uint32_t Device(int x, int y) const {
        const TSurface& s = E->Surface();
        return s.DevicePixel(s.Device(E->ClientOrigin().x) + x, s.Device(E->ClientOrigin().y) + y) & 0xFFFFFF;
    }

    std::unique_ptr<TTestForm> form;
    TTavikSpinEdit* E = nullptr;
};

TEST_F(HighDpi, GeometryStaysInLogicalPixels) {
    EXPECT_EQ(Probe(E).DigitWidth(), 8);
    EXPECT_EQ(Probe(E).DigitHeight(), 17);
    EXPECT_EQ(E->Height(), 23);
    EXPECT_EQ(TopLevelWidget(*E)->width(), 200);
    const QPoint up(TopLevelPoint(*E, Probe(E).UpButton()->Left() + 5, 5).x, TopLevelPoint(*E, 0, 5).y);
    QTest::mouseClick(TopLevelWidget(*E)->windowHandle(), Qt::LeftButton, Qt::NoModifier, up);
    EXPECT_EQ(E->Value(), 88889) << "a click on the up button, in logical pixels, steps";
}

TEST_F(HighDpi, DigitsAreRasterisedAtTheDevicePixelsNotDoubled) {
    // The first digit's cell, in device pixels, against the ordinary screen's glyph doubled.
    const int left = 2 * Probe(E).TextLeft(), top = 2 * Probe(E).TextTop();
    const TGlyph& single = E->Font()->Face().Glyph('8');
    int differing = 0, ink = 0;
    for (int y = 0; y < 2 * Probe(E).DigitHeight(); ++y)
        for (int x = 0; x < 2 * Probe(E).DigitWidth(); ++x) {
            const int gx = x / 2 - single.Left, gy = y / 2 - single.Top;
            const bool doubled = gx >= 0 && gy >= 0 && gx < single.Width && gy < single.Height &&
                                 single.Mask[size_t(gy) * single.Width + size_t(gx)];
            const bool shown = Device(left + x, top + y) == kInk;
            ink += shown;
            differing += shown != doubled;
        }
    EXPECT_GT(ink, 0) << "the digit is drawn";
    EXPECT_GT(differing, ink / 10) << "the digit is the doubled ordinary one";
    // Edges of single device pixels: somewhere a column of ink has no twin beside it.
    bool singleStep = false;
    for (int y = 0; y < 2 * Probe(E).DigitHeight() && !singleStep; ++y)
        for (int x = 0; x + 2 < 2 * Probe(E).DigitWidth() && !singleStep; x += 2)
            singleStep = (Device(left + x, top + y) == kInk) != (Device(left + x + 1, top + y) == kInk);
    EXPECT_TRUE(singleStep) << "every edge falls between pairs of device pixels, as doubling makes it";
}

TEST_F(HighDpi, LinesAndFillsCoverTheDevicePixelsOfTheLogicalOnes) {
    // The focused active digit's box (the units) starts on the cell's first logical column and
    // row: two device pixels each way are blue, the one before them the ground.
    const TRect& cell = Probe(E).ActiveRect();
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            EXPECT_EQ(Device(2 * cell.left + dx, 2 * cell.top + dy), 0x0000FFu) << dx << "," << dy;
    EXPECT_EQ(Device(2 * cell.left - 1, 2 * cell.top), kGround) << "left of the box";
    EXPECT_EQ(Device(2 * cell.left, 2 * cell.top - 1), kGround) << "above the box";
    // The window's border: one logical pixel, two device pixels.
    const TSurface& s = E->Surface();
    const int bx = s.Device(E->WindowOrigin().x), by = s.Device(E->WindowOrigin().y) + 20;
    EXPECT_EQ(s.DevicePixel(bx, by) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(s.DevicePixel(bx + 1, by) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(s.DevicePixel(bx + 2, by) & 0xFFFFFF, kGround);
}

TEST_F(HighDpi, TheSpinButtonsGlyphIsScaledByAWholeFactor) {
    // The up arrow's 7 x 5 black pixels become 2 x 2 blocks.
    const TTimerSpdBtn* up = Probe(E).UpButton();
    int black = 0;
    for (int y = 0; y < 2 * up->Height(); ++y)
        for (int x = 0; x < 2 * up->Width(); ++x) black += Device(2 * up->Left() + x, 2 * up->Top() + y) == 0x000000;
    const TBitmap& glyph = *const_cast<TTimerSpdBtn*>(up)->Glyph();
    int glyphInk = 0;
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) glyphInk += glyph.Pixel(x, y) == 0;
    EXPECT_GE(black, 4 * glyphInk) << "four device pixels for each of the glyph's";
}

}  // namespace
