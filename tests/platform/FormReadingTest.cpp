// Reading a form: setters in stream order, dotted sub-properties, the parent's font, colour and
// three-dimensional setting handed down at Loaded, and the tab order the stream gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TestSupport.h"

namespace {

using testing::ElementsAre;

using FormReading = ProbeTest;

// Builds forms from object text and checks the state they are in once the TTestForm constructor
// returns. Probe controls write each setter call and each Loaded to a shared log, which shows the
// order of events, while the other tests read the finished properties. Values pass through the
// setters as they are read, and settling with the parent, the tab order and the automatic size is
// judged only after the whole stream is in.
TEST_F(FormReading, SetsPropertiesThroughTheSettersInStreamOrderThenCallsLoaded) {
    TTestForm form(Application,
                   "object F: TTestForm\n"
                   "  object R: TPropertyRecorder\n"
                   "    Second = 2\n"
                   "    Title = 'two words'\n"
                   "    First = -1\n"
                   "    Flag = True\n"
                   "    Ratio = 0.5\n"
                   "    Second = 3\n"
                   "  end\n"
                   "  object S: TPropertyRecorder\n"
                   "    First = 7\n"
                   "  end\n"
                   "end\n");
    // Second appears twice because a repeated property is set again, not merged. Both Loaded calls
    // come after the last setter of the last control, so a Loaded handler may rely on its siblings
    // having been read.
    EXPECT_THAT(ProbeLog(), ElementsAre("R Second=2", "R Title=two words", "R First=-1", "R Flag=True",
                                        "R Ratio=0.500000", "R Second=3", "S First=7", "R loaded", "S loaded"));
    EXPECT_FALSE(form.HandleAllocated()) << "the window is made after the stream is read";
}

// The part before the dot picks the label's font object and the part after it the property set
// there. The four values cover a number, a string, a set and a named colour.
TEST_F(FormReading, DottedPropertiesSetTheSubObject) {
    TTestForm form(Application,
                   "object F: TTestForm\n"
                   "  object L: TLabel\n"
                   "    Font.Height = 15\n"
                   "    Font.Name = 'Arial'\n"
                   "    Font.Style = [fsBold]\n"
                   "    Font.Color = clRed\n"
                   "  end\n"
                   "end\n");
    const TFont& font = *form.Find<TLabel>("L")->Font();
    EXPECT_EQ(font.Height(), 15);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Style(), fsBold);
    EXPECT_EQ(font.Color(), clRed);
}

// One child read into a form with known settings, and what the child must hold afterwards.
struct ParentProperty {
    const char* name;
    bool formCtl3D;     // the form has Font Arial 17 and clSilver, and this Ctl3D
    const char* child;  // the object text of the child C
    int fontHeight;
    TColor color;
    bool ctl3D;
};
TAVIK_PRINTS_ITS_NAME(ParentProperty)

class ParentProperties : public ProbeTest, public testing::WithParamInterface<ParentProperty> {};

// The form's own properties stand before the child in the text, yet the outcome rests on the
// child's ParentFont, ParentColor and ParentCtl3D as they are at the end of reading. A row with
// formCtl3D true writes no Ctl3D line and relies on the form's default of True.
TEST_P(ParentProperties, AreHandedDownAtLoadedWhereTheChildAsksForThem) {
    const ParentProperty& row = GetParam();
    TTestForm form(Application, std::string("object F: TTestForm\n"
                                            "  Color = clSilver\n"
                                            "  Font.Height = 17\n"
                                            "  Font.Name = 'Arial'\n") +
                                    (row.formCtl3D ? "" : "  Ctl3D = False\n") + row.child + "end\n");
    // The cast is unchecked, so each row must name its child C and make it a TControl descendant.
    const TControl& child = *static_cast<TControl*>(form.FindComponent("C"));
    EXPECT_EQ(child.Font()->Height(), row.fontHeight) << "font height";
    EXPECT_EQ(child.Color(), row.color) << "colour";
    EXPECT_EQ(child.Ctl3D(), row.ctl3D) << "Ctl3D";
}

// Rows set the form's Ctl3D against the value that would result otherwise. A child that takes
// everything gets False from the form although its class default is True, and a child with the
// three parent properties off keeps True, height -11 and clWindow under a form that has False, 17
// and clSilver. Setting an own value switches the matching parent property off, so a later
// ParentFont = True brings back 17 in place of 12.
INSTANTIATE_TEST_SUITE_P(
    FormReading, ParentProperties,
    testing::Values(
        ParentProperty{"defaults_take_everything_from_the_form", false, "  object C: TProbeControl\n  end\n", 17,
                       clSilver, false},
        ParentProperty{"own_values_switch_the_parent_properties_off", true,
                       "  object C: TProbeControl\n    Font.Height = 12\n    Color = clRed\n    Ctl3D = False\n  end\n",
                       12, clRed, false},
        ParentProperty{"parent_properties_set_after_own_values_win", true,
                       "  object C: TProbeControl\n    Font.Height = 12\n    Color = clRed\n    Ctl3D = False\n"
                       "    ParentFont = True\n    ParentColor = True\n    ParentCtl3D = True\n  end\n",
                       17, clSilver, true},
        ParentProperty{"parent_properties_off_keep_the_class_defaults", false,
                       "  object C: TProbeControl\n    ParentFont = False\n    ParentColor = False\n"
                       "    ParentCtl3D = False\n  end\n",
                       -11, clWindow, true},
        ParentProperty{"demo_memo_keeps_its_own_settings", true,
                       "  object C: TMemo\n    Color = clSilver\n    Ctl3D = False\n    Font.Height = 16\n"
                       "    ParentCtl3D = False\n    ParentFont = False\n  end\n",
                       16, clSilver, false},
        ParentProperty{"label_takes_font_colour_and_ctl3d", false, "  object C: TLabel\n    Caption = 'x'\n  end\n", 17,
                       clSilver, false}),
    RowName());

// Controls listed out of their tab order take the order the stream gives them.
TEST_F(FormReading, TabOrderIsTheStreamsWhateverOrderTheControlsComeIn) {
    // A asks for place 2 while it is still the only control read, so a place limited at once to
    // the controls present would come out wrong. The requested places have to be kept until all
    // the controls are there.
    TTestForm form(Application,
                   "object F: TTestForm\n"
                   "  object A: TProbeControl\n    TabOrder = 2\n  end\n"
                   "  object B: TProbeControl\n    TabOrder = 1\n  end\n"
                   "  object C: TProbeControl\n    TabOrder = 0\n  end\n"
                   "  object D: TProbeControl\n  end\n"
                   "end\n");
    EXPECT_EQ(form.Find<TProbeControl>("A")->TabOrder(), 2);
    EXPECT_EQ(form.Find<TProbeControl>("B")->TabOrder(), 1);
    EXPECT_EQ(form.Find<TProbeControl>("C")->TabOrder(), 0);
    // D gives no TabOrder and comes last in the stream, so it takes the place after the three that
    // were asked for.
    EXPECT_EQ(form.Find<TProbeControl>("D")->TabOrder(), 3);
}

// The caption is read before the font, so a size worked out at that moment would use the wrong
// font. The final width is two digits of 8 pixels each, 16, and the height is the cell height, 17.
TEST_F(FormReading, AnAutoSizeLabelFitsItsCaptionOnceLoaded) {
    TTestForm form(Application,
                   "object F: TTestForm\n"
                   "  object L: TLabel\n"
                   "    Caption = '00'\n"
                   "    Font.Height = 17\n"
                   "    Font.Name = 'Arial'\n"
                   "  end\n"
                   "end\n");
    const TLabel& label = *form.Find<TLabel>("L");
    EXPECT_EQ(label.Width(), 16);
    EXPECT_EQ(label.Height(), 17);
}

}  // namespace
