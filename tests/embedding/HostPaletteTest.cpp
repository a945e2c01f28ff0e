// Inside a Qt program the control takes its system colours from the program's palette: a dark
// palette, a palette set on the window later, and a style sheet all repaint it at once in their
// colours, and the spin buttons' arrows take the button text colour. (A form on the default
// palette keeps the classic colours; the demo's tests hold it to its pixels.)
#include <QApplication>
#include <QPalette>

#include "EmbeddedWindowFixture.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

namespace {

uint32_t Rgb(const QColor& c) { return uint32_t(c.rgb()) & 0xFFFFFF; }

QPalette Dark() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    p.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    p.setColor(QPalette::Base, QColor(0x20, 0x20, 0x28));
    p.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::ButtonText, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
    p.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    return p;
}

class HostPalette : public EmbeddedWindowTest {
protected:
    // The control's ground, left of the text, and whether any pixel of its digits has that ink.
    uint32_t Ground() const { return ClientPixel(*spin, 1, 1); }
    bool DigitsIn(uint32_t ink) const {
        for (int y = Probe(spin).TextTop(); y < Probe(spin).TextTop() + Probe(spin).DigitHeight(); ++y)
            for (int x = Probe(spin).TextLeft(); x < Probe(spin).UpButton()->Left(); ++x)
                if (ClientPixel(*spin, x, y) == ink) return true;
        return false;
    }
    bool ArrowIn(uint32_t ink) const {
        const TTimerSpdBtn* up = Probe(spin).UpButton();
        for (int y = up->Top(); y < up->Top() + up->Height(); ++y)
            for (int x = up->Left(); x < up->Left() + up->Width(); ++x)
                if (ClientPixel(*spin, x, y) == ink) return true;
        return false;
    }
};

TEST_F(HostPalette, TheDefaultPaletteGivesItsWindowAndTextColours) {
    const QPalette p = window->Host()->palette();
    EXPECT_EQ(Ground(), Rgb(p.color(QPalette::Base)));
    EXPECT_TRUE(DigitsIn(Rgb(p.color(QPalette::Text))));
}

TEST_F(HostPalette, ADarkPaletteSetOnTheWindowRepaintsItAtOnce) {
    spin->SetMarkColor(clWindowText);
    window->setPalette(Dark());
    ProcessEvents();
    EXPECT_EQ(Ground(), 0x202028u) << "the window colour";
    EXPECT_TRUE(DigitsIn(0xF0F0F0)) << "the text colour";
    EXPECT_FALSE(DigitsIn(0x000000)) << "no black digits left (the marks take the text colour)";
    EXPECT_TRUE(ArrowIn(0xFFFFFF)) << "the arrows take the button text colour";
    EXPECT_TRUE(ArrowIn(0x404040)) << "on the button face";
}

TEST_F(HostPalette, TheApplicationsPaletteReachesItToo) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(Dark());
    ProcessEvents();
    EXPECT_EQ(Ground(), 0x202028u);
    QApplication::setPalette(before);
    ProcessEvents();
    EXPECT_EQ(Ground(), Rgb(before.color(QPalette::Base)));
}

TEST_F(HostPalette, AStyleSheetThatSetsTheColoursRepaintsIt) {
    window->setStyleSheet("* { background-color: #102030; color: #FFEE00; }");
    ProcessEvents();
    EXPECT_EQ(Ground(), 0x102030u);
    EXPECT_TRUE(DigitsIn(0xFFEE00));
}

}  // namespace
