// A shown form with the spin edit under test, E, and a second one, G, that can take the focus
// away. Both use the demo's font (Arial, Height 17: "0" is 8 x 17); E paints in colours that
// tell the pieces apart: yellow ground, red glyphs, the black pen, the blue box, a white digit.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Dispatch.h"
#include "DisplayText.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

// Client pixels as 0xRRGGBB.
inline constexpr uint32_t kGround = 0xFFFF00;
inline constexpr uint32_t kInk = 0xFF0000;
inline constexpr uint32_t kPen = 0x000000;
inline constexpr uint32_t kBox = 0x0000FF;
inline constexpr uint32_t kActiveInk = 0xFFFFFF;

using PixelSet = std::set<std::pair<int, int>>;

// t(n) of the placeholder box: n div 3.
inline int Third(int n) { return n / 3; }

class SpinEditFormTest : public testing::Test {
protected:
    void SetUp() override {
        Reports().clear();
        form_ = ShowTestForm(
            "object F: TTestForm\n"
            "  ClientWidth = 320\n"
            "  ClientHeight = 90\n"
            "  Font.Height = 17\n"
            "  Font.Name = 'Arial'\n"
            "  object E: TTavikSpinEdit\n"
            "    Left = 8\n"
            "    Top = 8\n"
            "    Width = 150\n"
            "    Height = 23\n"
            "    Color = clYellow\n"
            "    ParentFont = False\n"
            "    Font.Color = clRed\n"
            "    Font.Height = 17\n"
            "    Font.Name = 'Arial'\n"
            "  end\n"
            "  object G: TTavikSpinEdit\n"
            "    Left = 8\n"
            "    Top = 48\n"
            "    Width = 150\n"
            "    Height = 23\n"
            "  end\n"
            "end\n");
        E = form_->Find<TTavikSpinEdit>("E");
        G = form_->Find<TTavikSpinEdit>("G");
        ASSERT_TRUE(E && G);
        ASSERT_TRUE(E->Focused());
        ASSERT_EQ(Probe(E).DigitWidth(), 8);
        ASSERT_EQ(Probe(E).DigitHeight(), 17);
    }

    void TearDown() override {
        form_.reset();
        ProcessEvents();
    }

    // Decimals first: it reformats, and the exponent's bound depends on it.
    void Show(int16_t decimals, char separator, double value, int16_t exponent) {
        E->SetDecimals(decimals);
        E->SetThousandSeparator(separator);
        E->SetValue(value);
        E->SetActiveExponent(exponent);
        E->Update();
        ProcessEvents();
    }

    // Key messages as the toolkit layer makes them; the result is the key code afterwards.
    uintptr_t KeyDown(uint16_t key, intptr_t flags = 0, TWinControl* target = nullptr) {
        TMessage m{(flags & KF_ALTDOWN) ? WM_SYSKEYDOWN : WM_KEYDOWN, key, flags | 1, 0};
        DeliverMessage(target ? target : E, m);
        return m.WParam;
    }
    uintptr_t KeyUp(uint16_t key, intptr_t flags = 0) {
        TMessage m{(flags & KF_ALTDOWN) ? WM_SYSKEYUP : WM_KEYUP, key, flags | 1, 0};
        DeliverMessage(E, m);
        return m.WParam;
    }
    void Type(char ch) {
        TMessage m{WM_CHAR, uint8_t(ch), 1, 0};
        DeliverMessage(E, m);
    }
    void Mouse(uint32_t msg, int x, uintptr_t keys = 0) {
        TMessage m{msg, keys, PointToLParam(x, Probe(E).TextTop() + Probe(E).DigitHeight() / 2), 0};
        DeliverMessage(E, m);
    }
    void Click(int x) {
        Mouse(WM_LBUTTONDOWN, x, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, x);
    }

    // Where character i (0-based) of the display text starts, placeholders measured as "0".
    int CharLeft(size_t i) const {
        std::string text = E->Text().substr(0, i);
        for (char& ch : text)
            if (ch == PlaceholderDigit) ch = '0';
        return Probe(E).TextLeft() + E->Canvas()->TextWidth(text);
    }

    uint32_t Pixel(int x, int y) const { return ClientPixel(*E, x, y); }
    int BandTop() const { return Probe(E).TextTop(); }
    int BandBottom() const { return Probe(E).TextTop() + Probe(E).DigitHeight(); }  // exclusive
    int UpLeft() const { return Probe(E).UpButton()->Left(); }

    // The pixels of one colour within [left, right) x [top, bottom).
    PixelSet PixelsOf(uint32_t color, int left, int top, int right, int bottom) const {
        PixelSet found;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Pixel(x, y) == color) found.insert({x, y});
        return found;
    }
    PixelSet BandPixelsOf(uint32_t color) const { return PixelsOf(color, 0, BandTop(), UpLeft(), BandBottom()); }

    // The ink that one TextOut of `text` at (x, y) in E's font leaves, clipped to the client area.
    PixelSet InkOf(std::string_view text, int x, int y) const {
        TSurface scratch;
        scratch.Resize(E->ClientWidth(), E->ClientHeight(), 0xFF000000);
        TDeviceContext dc;
        dc.Surface = &scratch;
        dc.Clip = Rect(0, 0, scratch.Width(), scratch.Height());
        dc.Font = &E->Font()->Face();
        dc.TextColor = 0xFFFFFF;
        dc.BkMode = TRANSPARENT;
        TextOut(&dc, x, y, text.data(), int(text.size()));
        PixelSet ink;
        for (int py = 0; py < scratch.Height(); ++py)
            for (int px = 0; px < scratch.Width(); ++px)
                if ((scratch.Pixel(px, py) & 0xFFFFFF) == 0xFFFFFF) ink.insert({px, py});
        return ink;
    }

    // Paints straight onto E's surface, as something else on the screen might.
    void Smear(const TRect& clientRect, uint32_t rgb) {
        TDeviceContext dc;
        dc.Surface = &E->Surface();
        dc.OriginX = E->ClientOrigin().x;
        dc.OriginY = E->ClientOrigin().y;
        dc.Clip = E->SurfaceClientRect();
        FillRect(&dc, clientRect, TGdiBrush{false, RGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb))});
    }

    TTavikSpinEdit* E = nullptr;
    TTavikSpinEdit* G = nullptr;

private:
    std::unique_ptr<TTestForm> form_;
};

// Gives a pixel set a readable failure message.
inline std::string Describe(const PixelSet& pixels) {
    std::string s = std::to_string(pixels.size()) + " pixels";
    int shown = 0;
    for (const auto& [x, y] : pixels) {
        if (shown++ == 8) {
            s += " ...";
            break;
        }
        s += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
    return s;
}
