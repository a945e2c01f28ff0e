// Damaged form streams: each fault raises EReadError naming the component (and the property,
// where there is one), and the form that was being read is left usable.
#include <gtest/gtest.h>

#include <string>

#include "Exceptions.h"
#include "FormStream.h"
#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TReader.h"
#include "TestSupport.h"

namespace {

// Gives faulty form descriptions to the reader and checks the error and what is left of the form.
// The table rows set a faulty fragment into a form text, build a TTestForm from it and compare the
// whole message. The BinaryStream tests turn a text into binary with ParseTextForm and
// WriteBinaryForm, then cut it short or plant a bad value before reading it. A row's fragment must
// close the objects it opens, but not the form.
struct DamagedForm {
    const char* name;
    const char* body;  // children and properties of the form F
    const char* message;
};
TAVIK_PRINTS_ITS_NAME(DamagedForm)

class DamagedForms : public ProbeTest, public testing::WithParamInterface<DamagedForm> {};

TEST_P(DamagedForms, RaiseReadErrorNamingComponentAndProperty) {
    const DamagedForm& row = GetParam();
    // The fragment follows a complete label, so the reader has already made one component when it
    // meets the fault. The duplicate_name row depends on this, since it declares Good a second
    // time.
    const std::string text =
        std::string("object F: TTestForm\n  object Good: TLabel\n    Caption = 'ok'\n  end\n") + row.body + "end\n";
    // The error is caught by hand because its text is compared; an exception of another type
    // passes this catch and fails the test.
    try {
        TTestForm form(Application, text);
        FAIL() << "no error raised";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, row.message);
    }
}

// A message gives the full path of the property, as in L.Font.Weight, while the reason names just
// the part that failed, here Weight. A fault in a component as a whole gives its name alone. The
// value 40000 is refused because a signed 16-bit integer ends at 32767.
INSTANTIATE_TEST_SUITE_P(
    Reader, DamagedForms,
    testing::Values(
        DamagedForm{"unknown_class", "  object Gadget1: TGadget\n  end\n",
                    "Error reading Gadget1: Class TGadget not found"},
        DamagedForm{"unknown_property", "  object L: TLabel\n    Colour = clRed\n  end\n",
                    "Error reading L.Colour: Property Colour does not exist"},
        DamagedForm{"unknown_sub_property", "  object L: TLabel\n    Font.Weight = 700\n  end\n",
                    "Error reading L.Font.Weight: Property Weight does not exist"},
        DamagedForm{"dotted_name_through_a_plain_property", "  object L: TLabel\n    Left.X = 1\n  end\n",
                    "Error reading L.Left.X: Property Left has no properties of its own"},
        DamagedForm{"string_for_an_integer", "  object L: TLabel\n    Left = 'ten'\n  end\n",
                    "Error reading L.Left: Invalid property value"},
        DamagedForm{"integer_beyond_16_bits", "  object L: TLabel\n    Left = 40000\n  end\n",
                    "Error reading L.Left: Invalid property value"},
        DamagedForm{"unknown_enumeration_value", "  object L: TLabel\n    Alignment = taJustify\n  end\n",
                    "Error reading L.Alignment: Invalid property value"},
        DamagedForm{"unknown_colour", "  object L: TLabel\n    Color = clPlaid\n  end\n",
                    "Error reading L.Color: Invalid property value"},
        DamagedForm{"setter_raises", "  object R: TPropertyRecorder\n    Raising = 1\n  end\n",
                    "Error reading R.Raising: Raising is out of range"},
        DamagedForm{"unknown_method", "  object L: TLabel\n    OnClick = LabelClick\n  end\n",
                    "Error reading L.OnClick: Method LabelClick not found"},
        DamagedForm{"reference_to_a_missing_component", "  ActiveControl = Nobody\n",
                    "Error reading F.ActiveControl: Component Nobody not found"},
        DamagedForm{"property_of_the_form", "  Caption = 42\n", "Error reading F.Caption: Invalid property value"},
        DamagedForm{"duplicate_name", "  object Good: TLabel\n  end\n",
                    "Error reading Good: A component named Good already exists"},
        DamagedForm{"children_in_a_graphic_control", "  object L: TLabel\n    object M: TLabel\n    end\n  end\n",
                    "L cannot hold other components"}),
    RowName());

// The properties cover an integer, strings, a set and a fraction. Left is 300 because that takes
// more than one byte, so a cut after its first byte falls inside the value.
const char* const StreamedForm =
    "object F: TTestForm\n"
    "  Caption = 'Streamed'\n"
    "  object L: TLabel\n"
    "    Left = 300\n"
    "    Caption = 'A caption long enough to be cut'\n"
    "    Font.Style = [fsBold, fsItalic]\n"
    "  end\n"
    "  object R: TPropertyRecorder\n"
    "    Ratio = 0.25\n"
    "    Title = 'x'\n"
    "  end\n"
    "end\n";

using BinaryStream = ProbeTest;

TEST_F(BinaryStream, EveryTruncationRaisesReadErrorAndLeavesTheFormUsable) {
    const std::string binary = WriteBinaryForm(ParseTextForm(StreamedForm));
    // One form takes all the failed reads. It starts without components, so a count of zero
    // afterwards shows that none of them left anything behind.
    TTestForm form(Application, "object F: TTestForm\nend\n");
    // The lengths run from the empty stream to one byte short of the whole, so each proper prefix
    // is tried once.
    for (size_t length = 0; length < binary.size(); ++length) {
        EXPECT_THROW(ReadComponentStream(form, std::string_view(binary).substr(0, length)), EReadError)
            << "cut to " << length << " bytes";
    }
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_FALSE(form.IsLoading());
    // The complete stream must still load into the same form. A label L left over from a failed
    // read would clash with the one read now.
    ReadComponentStream(form, binary);
    EXPECT_EQ(form.Caption(), "Streamed");
    EXPECT_EQ(form.ComponentCount(), 2);
}

// A cut inside a value names the property it belongs to.
TEST_F(BinaryStream, ACutInsideAValueNamesItsComponentAndProperty) {
    const std::string binary = WriteBinaryForm(ParseTextForm(StreamedForm));
    // The form has a Caption of its own ahead of its children, so the search starts at the first
    // child's class name to find the label's Caption.
    const size_t children = binary.find("TLabel");
    for (const std::string property : {"Left", "Caption", "Font.Style", "Ratio"}) {
        // The cut falls after the value's tag and its first byte.
        const size_t at = binary.find(property, children);
        ASSERT_NE(at, std::string::npos) << property;
        try {
            // For Left the piece ends 6 bytes after the start of the name: 4 letters, the tag and
            // one byte of the value.
            ReadBinaryForm(std::string_view(binary).substr(0, at + property.size() + 2));
            ADD_FAILURE() << "no error for a cut inside " << property;
        } catch (const EReadError& e) {
            const std::string owner = property == "Ratio" ? "R." : "L.";
            // The search is for the owner and property only, so the wording around them may differ
            // from one kind of cut to another.
            EXPECT_NE(e.Message.find(owner + property), std::string::npos) << e.Message;
        }
    }
}

// A stream that fails while its components are being set up leaves neither the form nor what
// it already made in the loading state.
TEST_F(BinaryStream, AFailedReadLeavesNothingLoading) {
    TTestForm form(Application, "object F: TTestForm\nend\n");
    // L is sound and comes before the faulty M, so the reader has made a component by the time it
    // fails on the string given for Width.
    const std::string binary =
        WriteBinaryForm(ParseTextForm("object F: TTestForm\n  object L: TLabel\n    Caption = 'x'\n  end\n"
                                      "  object M: TLabel\n    Width = 'wide'\n  end\nend\n"));
    EXPECT_THROW(ReadComponentStream(form, binary), EReadError);
    EXPECT_FALSE(form.IsLoading());
    // The test does not fix how many components remain; whichever do must have finished loading,
    // and with none left the loop does nothing.
    for (int i = 0; i < form.ComponentCount(); ++i)
        EXPECT_FALSE(form.Components(i)->IsLoading()) << form.Components(i)->Name();
}

}  // namespace
