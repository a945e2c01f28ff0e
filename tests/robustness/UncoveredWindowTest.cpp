// A window that lies over another and goes away from there (hidden, moved, taken into another
// window, destroyed): the window beneath paints what it covered, and shows what a full repaint
// of it draws.
#include <functional>
#include <string>

#include "OneSpinEditForm.h"
#include "ShownPixels.h"
#include "TCustomControl.h"
#include "RowName.h"

namespace {

struct UncoverCase {
    const char* name;
    std::function<void(TTavikSpinEdit& g, TCustomControl& panel)> goAway;
};

TAVIK_PRINTS_ITS_NAME(UncoverCase)

class UncoveredWindow : public OneSpinEditForm, public testing::WithParamInterface<UncoverCase> {};

TEST_P(UncoveredWindow, PaintsWhatTheWindowAboveItCovered) {
    TTavikSpinEdit* g = Form().Find<TTavikSpinEdit>("G");
    auto* panel = new TCustomControl(&Form());
    panel->SetParent(&Form());
    panel->SetBounds(200, 0, 100, 100);
    g->SetBounds(E->Left() + 20, E->Top() + 5, g->Width(), g->Height());  // G, made after E, lies above it
    ProcessEvents();
    ASSERT_EQ(StalePixels(*E), "") << "with G over it";
    GetParam().goAway(*g, *panel);
    ProcessEvents();
    EXPECT_EQ(StalePixels(*E), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UncoveredWindow,
    testing::Values(UncoverCase{"hidden", [](auto& g, auto&) { g.SetVisible(false); }},
                    UncoverCase{"moved_away", [](auto& g, auto&) { g.SetLeft(int16_t(g.Left() + 150)); }},
                    UncoverCase{"moved_into_another_window", [](auto& g, auto& panel) { g.SetParent(&panel); }},
                    UncoverCase{"destroyed", [](auto& g, auto&) { delete &g; }}),
    RowName());

}  // namespace
