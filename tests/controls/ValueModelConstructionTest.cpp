// What a new spin edit is: its published properties with the defaults the type information
// records, and the state the construction leaves.
#include <optional>

#include "TColor.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"
#include "ValueModelFixture.h"

namespace {

struct Published {
    const char* name;
    std::optional<int64_t> recordedDefault;
};

// In declaration order: the control's own, then those it republishes.
// clang-format off: four to a line, in columns
const Published kPublished[] = {
    {"AutoSize", 1},
    {"BorderStyle", bsSingle},
    {"Decimals", 2},
    {"Increment", {}},
    {"MaxValue", {}},
    {"MinValue", {}},
    {"Value", {}},
    {"EditorEnabled", 1},
    {"ThousandSeparator", 0},
    {"TrackSpin", 1},
    {"OnChange", {}},
    {"OnSetIncrement", {}},
    {"Color", clWindow},
    {"Ctl3D", {}},
    {"DragCursor", crDrag},
    {"DragMode", dmManual},
    {"Enabled", 1},
    {"Font", {}},
    {"ParentColor", 0},
    {"ParentCtl3D", 1},
    {"ParentFont", 1},
    {"ParentShowHint", 1},
    {"PopupMenu", {}},
    {"ShowHint", {}},
    {"TabOrder", -1},
    {"TabStop", 0},
    {"Visible", 1},
    {"OnClick", {}},
    {"OnDblClick", {}},
    {"OnDragDrop", {}},
    {"OnDragOver", {}},
    {"OnEndDrag", {}},
    {"OnEnter", {}},
    {"OnExit", {}},
    {"OnKeyDown", {}},
    {"OnKeyPress", {}},
    {"OnKeyUp", {}},
    {"OnMouseDown", {}},
    {"OnMouseMove", {}},
    {"OnMouseUp", {}},
};
// clang-format on

TEST(SpinEditConstruction, PublishesItsPropertiesInOrderWithTheirRecordedDefaults) {
    // The table and the class record are compared both ways: by position for the order, then by
    // name for the lookup a caller would use.
    const TClassInfo& info = TTavikSpinEdit::StaticClassInfo();
    // A count that differs ends the test here, because the loop indexes Properties by the table's
    // size and would run past its end.
    ASSERT_EQ(info.Properties.size(), std::size(kPublished));
    for (size_t i = 0; i < std::size(kPublished); ++i) {
        const Published& p = kPublished[i];
        EXPECT_EQ(info.Properties[i].Name, p.name) << "property " << i;
        // The position check above does not stop the test, so a property that only moved is still
        // found by name and its default compared.
        const TPropInfo* found = info.FindProperty(p.name);
        ASSERT_NE(found, nullptr) << p.name;
        // An empty optional means that no default is recorded, which is not the same as a recorded
        // 0: Increment expects none, ThousandSeparator expects 0.
        EXPECT_EQ(found->Default, p.recordedDefault) << p.name;
    }
    // Addresses are compared, so the registry must hand out the very record StaticClassInfo
    // returns, not an equal copy.
    EXPECT_EQ(FindClass("TTavikSpinEdit"), &info) << "a stream may name the class";
}

TEST(SpinEditConstruction, LeavesTheStateOfItsTenSteps) {
    // With no form and no window, nothing after the constructor has a chance to lay out or resize
    // the control, so the zeros checked below are the constructor's own.
    auto edit = LooseSpinEdit();
    EXPECT_EQ(edit->ControlStyle(), csClickEvents | csDoubleClicks | csOpaque | csFramed);
    // The text is already formatted, value 0 with 2 decimals, although no window exists yet.
    EXPECT_EQ(edit->Text(), "0.00");
    EXPECT_EQ(edit->Decimals(), 2);
    EXPECT_EQ(edit->Increment(), 1.0);
    EXPECT_EQ(edit->ActiveExponent(), 0);
    EXPECT_TRUE(edit->AutoSize());
    EXPECT_TRUE(edit->TrackSpin());
    EXPECT_TRUE(edit->EditorEnabled());
    EXPECT_EQ(edit->BorderStyle(), bsSingle);
    // Construction turns TabStop on while its recorded default in kPublished is 0. The two are
    // separate facts, so neither list can be derived from the other.
    EXPECT_TRUE(edit->TabStop());
    EXPECT_FALSE(edit->ParentColor());
    EXPECT_EQ(edit->Color(), clWindow);
    // Everything else starts at zero: no limit, no separator, no events, no layout.
    EXPECT_EQ(edit->MinValue(), 0.0);
    // Both limits at 0 are equal, and equal limits mean an unlimited value.
    EXPECT_EQ(edit->MaxValue(), 0.0);
    EXPECT_EQ(edit->Value(), 0.0);
    EXPECT_EQ(edit->ThousandSeparator(), '\0');
    EXPECT_FALSE(Probe(edit).ChangePending());
    EXPECT_FALSE(Probe(edit).Spinning());
    EXPECT_FALSE(edit->OnChange);
    EXPECT_FALSE(edit->OnSetIncrement);
    EXPECT_FALSE(Probe(edit).LayoutValid());
    EXPECT_EQ(Probe(edit).DigitWidth(), 0);
    EXPECT_EQ(Probe(edit).DigitHeight(), 0);
    EXPECT_EQ(Probe(edit).ActiveRect(), TRect{});
    EXPECT_FALSE(edit->HandleAllocated());

    // Components are counted by ownership, controls by parentage. Two of each, together with the
    // checks on two distinct buttons below, leave room for no other child.
    ASSERT_EQ(edit->ComponentCount(), 2);
    ASSERT_EQ(edit->ControlCount(), 2);
    for (TTimerSpdBtn* button : {Probe(edit).UpButton(), Probe(edit).DownButton()}) {
        // Stops before the pointer is used when a button was not created.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Owner(), edit.get());
        EXPECT_EQ(button->Parent(), edit.get());
        // The handler must be in place from the start, since it is what a click on the button
        // runs.
        EXPECT_TRUE(button->OnClick);
    }
    EXPECT_NE(Probe(edit).UpButton(), Probe(edit).DownButton());
}

}  // namespace
