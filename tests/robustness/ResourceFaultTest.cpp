// Resources that fail: no timer left for the repeat, and glyphs that cannot be loaded. The press
// still takes its step, the error is the documented one, and a button without its glyph works.
#include <string>
#include <vector>

#include "OneSpinEditForm.h"
#include "Resources.h"
#include "RowName.h"
#include "SpinEditInvariants.h"
#include "TBitmap.h"
#include "TTavikSpinEditProbes.h"

namespace {

TEST_F(OneSpinEditForm, NoTimerLeftIsReportedAfterThePressStepAndNothingRepeats) {
    Timers().Exhausted = true;
    PressUp();
    EXPECT_EQ(E->Value(), 6) << "the press's step is taken first";
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Text, "Not enough timers available.");
    EXPECT_EQ(BrokenInvariant(*E), "");
    EXPECT_FALSE(Probe(E).Spinning()) << "the report cancelled the press";
    EXPECT_EQ(GetCaptureControl(), nullptr);
    ReleaseUp();
    EXPECT_EQ(E->Value(), 6);

    Timers().Exhausted = false;
    PressUp();
    Tick();
    ReleaseUp();
    EXPECT_EQ(E->Value(), 8) << "with timers back, a press repeats again";
    EXPECT_EQ(Reports().size(), 1u);
}

// Holds a spin button for one tick and releases it; returns how far the value moved.
double ChangeOfAHeldPress(TTimerSpdBtn* button, const TTavikSpinEdit& edit) {
    const double before = edit.Value();
    OneSpinEditForm::Mouse(WM_LBUTTONDOWN, button, MK_LBUTTON);
    Timers().Fire(button->RepeatTimer());
    OneSpinEditForm::Mouse(WM_LBUTTONUP, button, 0);
    return edit.Value() - before;
}

TEST_F(OneSpinEditForm, AButtonWhoseGlyphNameIsNotRegisteredWorksWithoutAGlyph) {
    auto* button = new TTimerSpdBtn(E);
    button->SetParent(E);
    button->SetBounds(2, 2, 12, 12);
    button->Glyph()->SetHandle(LoadBitmap(HInstance, "NOSUCHGLYPH"));
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    EXPECT_TRUE(button->Glyph()->Empty());
    ProcessEvents();  // it paints its face without a glyph
    Mouse(WM_LBUTTONDOWN, button, MK_LBUTTON);
    Timers().Fire(button->RepeatTimer());
    Mouse(WM_LBUTTONUP, button, 0);
    EXPECT_EQ(clicks, 2) << "one step at the press, one at the tick";
    EXPECT_TRUE(Reports().empty()) << "a missing glyph is not reported";
}

struct GlyphBytes {
    const char* name;
    std::vector<unsigned char> bytes;
};

TAVIK_PRINTS_ITS_NAME(GlyphBytes)

class UnloadableGlyph : public OneSpinEditForm, public testing::WithParamInterface<GlyphBytes> {};

// The up button's glyph replaced by bytes that do not decode while a spin edit is built.
TEST_P(UnloadableGlyph, LeavesTheSpinEditsUpButtonWorkingWithoutAGlyph) {
    const TResource* resource = FindResource("SPUP", TResourceType::Bitmap);
    ASSERT_NE(resource, nullptr);
    const TResource original = *resource;
    const std::vector<unsigned char>& bytes = GetParam().bytes;
    RegisterResource("SPUP", TResourceType::Bitmap, bytes.data(), bytes.size());
    auto* edit = new TTavikSpinEdit(&Form());
    RegisterResource("SPUP", TResourceType::Bitmap, original.Data, original.Size);
    edit->SetParent(&Form());
    edit->SetBounds(170, 8, 100, 23);
    edit->SetDecimals(0);
    ProcessEvents();

    EXPECT_TRUE(Probe(edit).UpButton()->Glyph()->Empty());
    EXPECT_FALSE(Probe(edit).DownButton()->Glyph()->Empty());
    EXPECT_EQ(ChangeOfAHeldPress(Probe(edit).UpButton(), *edit), 2) << "a step at the press, one at the tick";
    EXPECT_EQ(ChangeOfAHeldPress(Probe(edit).DownButton(), *edit), -2);
    EXPECT_EQ(BrokenInvariant(*edit), "");
    EXPECT_TRUE(Reports().empty()) << "a glyph that cannot be loaded is not reported";
}

INSTANTIATE_TEST_SUITE_P(Glyphs, UnloadableGlyph,
                         testing::Values(GlyphBytes{"empty", {}},
                                         GlyphBytes{"not_a_bitmap", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
                                         GlyphBytes{"truncated_header", {'B', 'M', 0x46, 0, 0, 0, 0, 0, 0, 0}}),
                         RowName());

}  // namespace
