// Focus movement by the keyboard: Tab and Shift+Tab in tab order among the tab stops, arrows
// for controls that do not want them, and the exit and enter notifications.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Dispatch.h"
#include "Exceptions.h"
#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

using testing::ElementsAre;

// Listed out of tab order. Tab order: C, D (no tab stop), B, E (disabled), A, G (invisible);
// B wants the arrow keys.
const char* const FocusForm =
    "object F: TTestForm\n"
    "  ClientWidth = 300\n"
    "  ClientHeight = 100\n"
    "  object L: TLabel\n    Caption = 'label'\n  end\n"
    "  object A: TProbeControl\n    Left = 0\n    TabOrder = 4\n  end\n"
    "  object B: TProbeControl\n    Left = 50\n    TabOrder = 2\n    WantArrows = True\n  end\n"
    "  object C: TProbeControl\n    Left = 100\n    TabOrder = 0\n  end\n"
    "  object D: TProbeControl\n    Left = 150\n    TabOrder = 1\n    TabStop = False\n  end\n"
    "  object E: TProbeControl\n    Left = 200\n    TabOrder = 3\n    Enabled = False\n  end\n"
    "  object G: TProbeControl\n    Left = 250\n    TabOrder = 5\n    Visible = False\n  end\n"
    "end\n";

class Focus : public ProbeTest {
protected:
    void SetUp() override {
        ProbeTest::SetUp();
        form = ShowTestForm(FocusForm);
        ProbeLog().clear();
    }

    TProbeControl* Probe(const char* name) const { return form->Find<TProbeControl>(name); }

    std::string FocusedName() const {
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* w = dynamic_cast<TWinControl*>(form->Components(i)); w && w->Focused()) return w->Name();
        return "nobody";
    }

    void FocusOn(const char* name) {
        Probe(name)->SetFocus();
        ProcessEvents();
        ASSERT_EQ(FocusedName(), name);
    }

    void Press(uint16_t key, intptr_t keyData = 0) {
        TMessage m{WM_KEYDOWN, key, keyData, 0};
        TWinControl* target = form->ActiveControl();
        ASSERT_NE(target, nullptr);
        DeliverMessage(target, m);
    }

    std::unique_ptr<TTestForm> form;
};

TEST_F(Focus, TheFirstTabStopHasTheFocusWhenTheFormIsShown) {
    EXPECT_EQ(FocusedName(), "C");
    EXPECT_EQ(form->ActiveControl(), Probe("C"));
}

struct FocusMove {
    const char* name;
    const char* from;
    uint16_t key;
    intptr_t keyData;
    std::vector<std::string> path;  // who has the focus after each press
};
TAVIK_PRINTS_ITS_NAME(FocusMove)

class FocusMoves : public Focus, public testing::WithParamInterface<FocusMove> {};

TEST_P(FocusMoves, FollowTheTabOrder) {
    const FocusMove& row = GetParam();
    FocusOn(row.from);
    std::vector<std::string> path;
    for (size_t i = 0; i < row.path.size(); ++i) {
        Press(row.key, row.keyData);
        path.push_back(FocusedName());
    }
    EXPECT_EQ(path, row.path);
    EXPECT_EQ(form->ActiveControl(), Probe(row.path.back().c_str()));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusMoves,
    testing::Values(FocusMove{"tab_skips_non_tab_stops_disabled_and_hidden", "C", VK_TAB, 0, {"B", "A", "C"}},
                    FocusMove{"shift_tab_goes_back", "C", VK_TAB, KF_SHIFTDOWN, {"A", "B", "C"}},
                    FocusMove{"right_arrow_visits_non_tab_stops", "C", VK_RIGHT, 0, {"D", "B"}},
                    FocusMove{"down_arrow_goes_forward", "A", VK_DOWN, 0, {"C"}},
                    FocusMove{"left_arrow_goes_back", "A", VK_LEFT, 0, {"B"}},
                    FocusMove{"up_arrow_goes_back", "C", VK_UP, 0, {"A"}},
                    FocusMove{"arrows_stay_with_a_control_that_wants_them", "B", VK_RIGHT, 0, {"B", "B"}},
                    FocusMove{"tab_leaves_a_control_that_wants_arrows", "B", VK_TAB, 0, {"A"}},
                    FocusMove{"ctrl_tab_is_not_a_focus_key", "C", VK_TAB, KF_CTRLDOWN, {"C"}}),
    RowName());

TEST_F(Focus, AWantedArrowReachesTheControlAndAnUnwantedOneDoesNot) {
    FocusOn("B");
    Press(VK_RIGHT);
    FocusOn("C");
    Press(VK_RIGHT);
    EXPECT_THAT(ProbeLog(), ElementsAre("B keydown 39"));
}

TEST_F(Focus, TheOldControlExitsThenTheNewOneEntersWithTheWindowFocusMoved) {
    std::vector<std::string> log;
    for (const char* name : {"A", "B", "C"}) {
        Probe(name)->OnExit = [this, &log](TObject* s) {
            log.push_back("exit " + static_cast<TComponent*>(s)->Name() + ", focus on " + FocusedName());
        };
        Probe(name)->OnEnter = [this, &log](TObject* s) {
            log.push_back("enter " + static_cast<TComponent*>(s)->Name() + ", focus on " + FocusedName());
        };
    }
    Press(VK_TAB);
    Press(VK_TAB);
    EXPECT_THAT(log,
                ElementsAre("exit C, focus on B", "enter B, focus on B", "exit B, focus on A", "enter A, focus on A"));
}

struct LosingFocus {
    const char* name;
    void (*act)(TProbeControl& focused, TProbeControl& other);
    const char* exits;  // the control whose OnExit must fire, or "" for none
};
TAVIK_PRINTS_ITS_NAME(LosingFocus)

class FocusLost : public Focus, public testing::WithParamInterface<LosingFocus> {};

// A control that can no longer have the focus has stopped being the active control: it exits,
// and no control keeps the focus. One taken out of its form goes without an exit.
TEST_P(FocusLost, TheFocusedControlExitsWhenItCanNoLongerHaveTheFocus) {
    FocusOn("B");
    std::vector<std::string> exits;
    for (const char* name : {"A", "B", "C"})
        Probe(name)->OnExit = [&exits](TObject* s) { exits.push_back(static_cast<TComponent*>(s)->Name()); };
    GetParam().act(*Probe("B"), *Probe("C"));
    ProcessEvents();
    const std::string expected = GetParam().exits;
    EXPECT_EQ(exits, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    EXPECT_NE(FocusedName(), "B");
    EXPECT_NE(form->ActiveControl(), Probe("B"));
}

// The exit comes as a focus change does, a delivery of its own: a handler that raises is
// reported, and the hiding goes on.
TEST_F(Focus, AnExitThatRaisesWhenTheFocusedControlIsHiddenIsReported) {
    FocusOn("B");
    Reports().clear();
    Probe("B")->OnExit = [](TObject*) { throw EInvalidOperation("Exit refused"); };
    EXPECT_NO_THROW(Probe("B")->SetVisible(false));
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Exit refused.");
    EXPECT_NE(FocusedName(), "B");
    Reports().clear();
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusLost,
                         testing::Values(LosingFocus{"hidden", [](auto& b, auto&) { b.SetVisible(false); }, "B"},
                                         LosingFocus{"disabled", [](auto& b, auto&) { b.SetEnabled(false); }, "B"},
                                         LosingFocus{"moved_into_another_window",
                                                     [](auto& b, auto& c) { b.SetParent(&c); }, ""}),
                         RowName());

struct ExitMovesFocus {
    const char* name;
    const char* movedTo;  // where C's OnExit sends the focus while it moves from C to B
    std::vector<std::string> log;
};
TAVIK_PRINTS_ITS_NAME(ExitMovesFocus)

class FocusMovedByExit : public Focus, public testing::WithParamInterface<ExitMovesFocus> {};

// The control the exit handler chose gets the focus and is entered; the one the focus was going
// to is passed by, neither entered nor exited.
TEST_P(FocusMovedByExit, EntersTheHandlersChoiceOnly) {
    std::vector<std::string> log;
    for (const char* name : {"A", "B", "C"}) {
        Probe(name)->OnExit = [&log](TObject* s) { log.push_back("exit " + static_cast<TComponent*>(s)->Name()); };
        Probe(name)->OnEnter = [&log](TObject* s) { log.push_back("enter " + static_cast<TComponent*>(s)->Name()); };
    }
    const std::string movedTo = GetParam().movedTo;
    bool moved = false;
    Probe("C")->OnExit = [&](TObject*) {
        log.push_back("exit C");
        if (!moved) {
            moved = true;
            Probe(movedTo.c_str())->SetFocus();
        }
    };
    Probe("B")->SetFocus();
    ProcessEvents();
    EXPECT_EQ(log, GetParam().log);
    EXPECT_EQ(FocusedName(), movedTo);
    EXPECT_EQ(form->ActiveControl(), Probe(movedTo.c_str()));
}

INSTANTIATE_TEST_SUITE_P(Handlers, FocusMovedByExit,
                         testing::Values(ExitMovesFocus{"to_a_third_control", "A", {"exit C", "enter A"}},
                                         ExitMovesFocus{"back_to_the_control_left", "C", {"exit C", "enter C"}}),
                         RowName());

}  // namespace
