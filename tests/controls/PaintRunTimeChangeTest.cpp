// Run-time changes of the range and the decimals while placeholders are shown. AutoSize makes
// the control narrower or wider, and an active digit kept from the old range can leave the
// padded text wider than the new control, cut off at its left edge. After each change, and
// after every redraw of the digits that follows, the control shows what a full repaint draws.
#include <functional>
#include <tuple>

#include "FullRepaint.h"
#include "RowName.h"
#include "SpinEditFormFixture.h"

namespace {

struct RunTimeChangeRow {
    const char* name;
    std::function<void(TTavikSpinEdit&)> change;
};

TAVIK_PRINTS_ITS_NAME(RunTimeChangeRow)

struct EnabledRow {
    const char* name;
    bool enabled;
};

TAVIK_PRINTS_ITS_NAME(EnabledRow)

class PaintRunTimeChange : public SpinEditFormTest,
                           public testing::WithParamInterface<std::tuple<RunTimeChangeRow, EnabledRow>> {
protected:
    void SetUp() override {
        SpinEditFormTest::SetUp();
        E->SetAutoSize(true);
        E->SetMinValue(0);
        E->SetMaxValue(10000);
        Show(2, ',', 12.5, 5);  // three placeholders, a separator and one more before 12.50
        ASSERT_EQ(E->Text(),
                  "\x01\x01\x01,\x01"
                  "12.50");
    }
};

TEST_P(PaintRunTimeChange, ShowsAFullRepaintAfterTheChangeAndEveryRedraw) {
    const auto& [row, state] = GetParam();
    const bool enabled = state.enabled;
    const int16_t width = E->Width();
    if (!enabled) {
        G->SetFocus();
        E->SetEnabled(false);
    }
    ProcessEvents();
    row.change(*E);
    ProcessEvents();
    ASSERT_NE(E->Width(), width) << "the change resizes the control";
    EXPECT_TRUE(ShowsAFullRepaint(*E)) << "after the change";
    E->SetActiveExponent(int16_t(E->ActiveExponent() - 1));
    EXPECT_TRUE(ShowsAFullRepaint(*E)) << "after the active digit moved right";
    E->SetValue(E->Value() - 1);
    EXPECT_TRUE(ShowsAFullRepaint(*E)) << "after a change of the value";
    if (enabled) {
        G->SetFocus();
        ProcessEvents();
        EXPECT_TRUE(ShowsAFullRepaint(*E)) << "after the focus left";
        E->SetFocus();
        ProcessEvents();
        EXPECT_TRUE(ShowsAFullRepaint(*E)) << "after the focus came back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PaintRunTimeChange,
    testing::Combine(testing::Values(RunTimeChangeRow{"narrower_range_one_decimal",
                                                      [](auto& e) {
                                                          e.SetMinValue(-5);
                                                          e.SetMaxValue(5);
                                                          e.SetDecimals(1);
                                                      }},
                                     RunTimeChangeRow{"wider_range_no_decimals",
                                                      [](auto& e) {
                                                          e.SetMinValue(0);
                                                          e.SetMaxValue(100000);
                                                          e.SetDecimals(0);
                                                      }},
                                     RunTimeChangeRow{"narrower_range", [](auto& e) { e.SetMaxValue(100); }},
                                     RunTimeChangeRow{"no_decimals", [](auto& e) { e.SetDecimals(0); }},
                                     RunTimeChangeRow{"more_decimals", [](auto& e) { e.SetDecimals(5); }}),
                     testing::Values(EnabledRow{"disabled", false}, EnabledRow{"enabled", true})),
    RowName());

}  // namespace
