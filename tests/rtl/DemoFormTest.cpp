/*
 * Checks the demo form in three shapes: the tree parsed from its text, that tree sent through the
 * binary writer and reader, and the compiled bytes embedded as a resource. The text is read and
 * parsed once before the first test, and the tests share the resulting tree through a static
 * pointer, so none of them may change it. Lookups by name return references into that tree. Values
 * are mostly compared as the text DescribeValue or DescribeTree gives for them, with exact checks
 * on raw numbers where text is too coarse.
 */
#include "FormStream.h"
#include "FormTreeText.h"
#include "Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

class DemoForm : public testing::Test {
protected:
    // Runs once for the suite. If the file can't be opened, the string stays empty and
    // ParseTextForm raises a read error on it rather than giving an empty tree.
    static void SetUpTestSuite() {
        // Binary mode passes the line breaks to the parser as they stand in the file, with no
        // translation by the platform.
        std::ifstream in(TAVIK_DEMO_FORM_TEXT, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        form_ = new TFormObject(ParseTextForm(text.str()));
    }
    static void TearDownTestSuite() {
        // The suite owns the tree. References from Child and Property point into it and end here.
        delete form_;
        form_ = nullptr;
    }

    // Searches only the direct children of the form and returns the first match. A missing name
    // throws, which fails the calling test with that name in the message instead of returning a
    // null to check.
    static const TFormObject& Child(const std::string& name) {
        for (const TFormObject& child : form_->Children)
            if (child.Name == name) return child;
        throw std::runtime_error("no child " + name);
    }

    // Keeps the order and any duplicates of Properties, so comparing the result with a list checks
    // names, count and order at once.
    static std::vector<std::string> PropertyNames(const TFormObject& object) {
        std::vector<std::string> names;
        for (const TFormProperty& property : object.Properties) names.push_back(property.Name);
        return names;
    }

    // Dotted names are matched whole: "Font.Height" is one property of the object, not a property
    // of a nested Font object.
    static const TFormValue& Property(const TFormObject& object, const std::string& name) {
        for (const TFormProperty& property : object.Properties)
            if (property.Name == name) return property.Value;
        throw std::runtime_error("no property " + object.Name + "." + name);
    }

    static TFormObject* form_;
};

TFormObject* DemoForm::form_ = nullptr;

using Names = std::vector<std::string>;

TEST_F(DemoForm, HasTheWindowSettingsInStreamOrder) {
    EXPECT_EQ(form_->Name, "DemoForm");
    EXPECT_EQ(form_->ClassName, "TDemoForm");
    EXPECT_EQ(PropertyNames(*form_),
              (Names{"Left", "Top", "BorderIcons", "BorderStyle", "Caption", "ClientHeight", "ClientWidth", "Color",
                     "Font.Color", "Font.Height", "Font.Name", "Font.Style", "Position", "Scaled", "OnDblClick",
                     "PixelsPerInch", "TextHeight"}));
    // The word before the value is its kind, so a set turned into a string or identifier would
    // fail here too.
    EXPECT_EQ(DescribeValue(Property(*form_, "BorderIcons")), "set [biSystemMenu]");
    EXPECT_EQ(DescribeValue(Property(*form_, "Caption")), "string 'Tavik SpinEdit Demo'");
    EXPECT_EQ(DescribeValue(Property(*form_, "OnDblClick")), "ident FormDblClick");
}

TEST_F(DemoForm, HasThirteenChildrenInOrderEachWithItsPropertiesInStreamOrder) {
    const Names label{"Left",      "Top",        "Width",       "Height",     "Alignment",
                      "AutoSize",  "Caption",    "Color",       "Font.Color", "Font.Height",
                      "Font.Name", "Font.Style", "ParentColor", "ParentFont", "WordWrap"};
    const Names font{"Font.Color", "Font.Height", "Font.Name", "Font.Style"};
    // Puts the four position and size names, which the spin edits share, in front of the names
    // given. The list is taken by value because it is changed and returned.
    auto spinEdit = [](Names names, const Names& tail = {}) {
        names.insert(names.begin(), {"Left", "Top", "Width", "Height"});
        names.insert(names.end(), tail.begin(), tail.end());
        return names;
    };
    Names edit5 = spinEdit({"Decimals", "Increment", "MaxValue", "Ctl3D"});
    // The font names belong between Ctl3D and ParentCtl3D, so the list is built in three steps: 4
    // + 4 names, then 4 for the font, then 4 more, 16 in all.
    edit5.insert(edit5.end(), font.begin(), font.end());
    edit5.insert(edit5.end(), {"ParentCtl3D", "ParentFont", "TabOrder", "TabStop"});
    Names edit6 = spinEdit({"Increment", "Value"});
    edit6.insert(edit6.end(), font.begin(), font.end());
    edit6.insert(edit6.end(), {"ParentFont", "TabOrder", "TabStop"});

    const std::vector<std::tuple<std::string, std::string, Names>> expected{
        {"Label1", "TLabel", label},
        {"Label2", "TLabel", label},
        {"Label3", "TLabel", label},
        {"Label4", "TLabel", label},
        {"Label5", "TLabel", label},
        {"Label6", "TLabel", label},
        {"TavikSpinEdit1", "TTavikSpinEdit",
         spinEdit({"Decimals", "Increment", "MaxValue", "MinValue", "ThousandSeparator", "Ctl3D", "ParentCtl3D",
                   "TabOrder", "TabStop"})},
        {"TavikSpinEdit2", "TTavikSpinEdit", spinEdit({"Decimals", "Increment", "MaxValue", "TabOrder", "TabStop"})},
        {"TavikSpinEdit3", "TTavikSpinEdit", spinEdit({"Increment", "TabOrder", "TabStop"})},
        {"TavikSpinEdit4", "TTavikSpinEdit",
         spinEdit({"Decimals", "Increment", "MaxValue", "MinValue", "EditorEnabled", "ThousandSeparator", "TabOrder",
                   "TabStop"})},
        {"TavikSpinEdit5", "TTavikSpinEdit", edit5},
        {"TavikSpinEdit6", "TTavikSpinEdit", edit6},
        {"Memo1",
         "TMemo",
         {"Left", "Top", "Width", "Height", "Align", "Color", "Ctl3D", "Font.Color", "Font.Height", "Font.Name",
          "Font.Style", "Lines", "ParentCtl3D", "ParentFont", "ReadOnly", "TabOrder"}},
    };
    // Must stop the test on a mismatch, since the loop indexes Children by the size of the
    // expected list.
    ASSERT_EQ(form_->Children.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TFormObject& child = form_->Children[i];
        EXPECT_EQ(child.Name, std::get<0>(expected[i])) << "child " << i;
        EXPECT_EQ(child.ClassName, std::get<1>(expected[i])) << child.Name;
        EXPECT_EQ(PropertyNames(child), std::get<2>(expected[i])) << child.Name;
        EXPECT_TRUE(child.Children.empty()) << child.Name;
    }
}

TEST_F(DemoForm, WritesTheSpinEditNumbersWithTheirKinds) {
    struct Row {
        const char* control;
        const char* property;
        const char* expected;
    };
    const Row rows[] = {
        {"TavikSpinEdit1", "Decimals", "int 8"},
        {"TavikSpinEdit1", "Increment", "float 0.001"},
        {"TavikSpinEdit1", "MaxValue", "float 10000"},
        {"TavikSpinEdit1", "MinValue", "float -10000"},
        {"TavikSpinEdit1", "ThousandSeparator", "string ','"},
        {"TavikSpinEdit1", "Ctl3D", "ident False"},
        {"TavikSpinEdit2", "Increment", "float 1"},
        {"TavikSpinEdit2", "MaxValue", "float 65535"},
        {"TavikSpinEdit4", "ThousandSeparator", "string ' '"},
        {"TavikSpinEdit4", "EditorEnabled", "ident False"},
        {"TavikSpinEdit5", "Font.Height", "int 30"},
        {"TavikSpinEdit6", "Value", "float 2145.23"},
        {"TavikSpinEdit6", "TabOrder", "int 5"},
        {"Label4", "Caption",
         "string 'Same as above, but with Editor disabled and no thousand separators (use "
         "arrows or mouse only)'"},
        {"Memo1", "TabOrder", "int 6"},
    };
    for (const Row& row : rows) {
        const TFormValue& value = Property(Child(row.control), row.property);
        // %.17g shows the nearest double; compare the value as written instead.
        std::string described = DescribeValue(value);
        // The stream's default of six significant digits gives back the short spelling used in the
        // rows: 2145.23 prints as "2145.23" and 65535 as "65535". A new row that needs more than
        // six digits would not match this way.
        if (value.kind == TFormValue::Kind::Float) {
            std::ostringstream shortest;
            shortest << "float " << value.real;
            described = shortest.str();
        }
        EXPECT_EQ(described, row.expected) << row.control << "." << row.property;
    }
    // The six-digit text above can't tell 2145.2301 from 2145.23, so these two compare the doubles
    // exactly.
    EXPECT_EQ(Property(Child("TavikSpinEdit6"), "Value").real, 2145.23);
    EXPECT_EQ(Property(Child("TavikSpinEdit1"), "Increment").real, 0.001);
}

TEST_F(DemoForm, MemoHasItsNineLinesByteForByte) {
    const TFormValue& lines = Property(Child("Memo1"), "Lines");
    ASSERT_EQ(lines.kind, TFormValue::Kind::List);
    // The blanks at the start and end of a line are part of the data. Neighbouring literals
    // without a comma form one item, as with "mouse." in the sixth, which is how the list comes to
    // nine.
    const std::vector<std::string> expected{
        "    A Tavik SpinEdit is useful to enter or display floating point values in fixed point format.",
        "    A blue box indicates the active digit when the control has the focus; it changes to an underline when it ",
        "does'nt have focus.",
        "    With the up and down arrow keys you scroll the active digit.  This can also be effected by clicking the ",
        "spin buttons with the mouse.",
        "    You change which digit is active with the left and right arrows, or by clicking on a digit with the "
        "mouse.",
        "    You may also enter a value by typing numbers from the keyboard.",
        "    Pressing Ctrl-0 will reset to zero all the digits to the right of the active one.  This may also be done "
        "by ",
        "double clicking a digit.",
    };
    // Guards the indexing of items below.
    ASSERT_EQ(lines.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines.items[i].kind, TFormValue::Kind::String) << "line " << i + 1;
        EXPECT_EQ(lines.items[i].text, expected[i]) << "line " << i + 1;
    }
}

TEST_F(DemoForm, RoundTripsThroughTheBinaryStream) {
    // Comparing descriptions covers names, kinds, values and nesting, and a failure shows readable
    // text instead of raw bytes.
    EXPECT_EQ(DescribeTree(ReadBinaryForm(WriteBinaryForm(*form_))), DescribeTree(*form_));
}

// The build compiled the text form with formc and embedded the result.
TEST_F(DemoForm, EmbeddedResourceHoldsTheCompiledForm) {
    const TResource* resource = FindResource("TDEMOFORM", TResourceType::RCData);
    // Has to end the test when the resource is absent, because the next line dereferences the
    // pointer.
    ASSERT_NE(resource, nullptr);
    // Views the resource in place without a copy. The explicit size matters, since the stream
    // holds zero bytes that would end a C string early.
    const std::string_view bytes(reinterpret_cast<const char*>(resource->Data), resource->Size);
    // Fails if the embedded bytes come from a different text or if the writer's encoding has
    // changed since they were made.
    EXPECT_EQ(bytes, WriteBinaryForm(*form_));
    EXPECT_EQ(DescribeTree(ReadBinaryForm(bytes)), DescribeTree(*form_));
}

}  // namespace
