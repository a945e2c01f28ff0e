// Font sizes are held to what the platform can draw: a height of at most 1000 pixels either
// way (750 points), refused with a range error from the setters and so from a form stream; the
// largest font draws each glyph in memory of the glyph's own size.
#include <gtest/gtest.h>

#include <string>

#include "Exceptions.h"
#include "GraphicsObjects.h"
#include "RowName.h"
#include "TApplication.h"
#include "TLabel.h"
#include "TestSupport.h"
#include "qt/QtGlyphRaster.h"

namespace {

// Pushes font sizes to their limits and past them by two routes: a form stream and direct setter
// calls. Each stream row places one property in a small form and compares the whole error text, in
// which the setter's own message follows the path of the property being read. The later tests load
// the largest accepted fonts and check what depends on them: label extents that stop at INT16_MAX,
// and glyph drawing whose memory follows the ink rather than the cell.
struct StreamedFontSize {
    const char* name;
    const char* property;
    const char* message;
};
TAVIK_PRINTS_ITS_NAME(StreamedFontSize)

class StreamedFontSizes : public testing::TestWithParam<StreamedFontSize> {};

// The range error leaves the TTestForm constructor as an EReadError. Its text is "Error reading
// L.Font.Height: " followed by the same wording the direct setter test expects, so a change to the
// setter's message has to be made in both tables.
TEST_P(StreamedFontSizes, RaiseReadErrorNamingTheValueAndTheRange) {
    const StreamedFontSize& row = GetParam();
    // The row's property is the last line of the label, indented to match AutoSize, so a row
    // supplies only "Name = value" and no line break of its own.
    const std::string text = std::string("object F: TTestForm\n  object L: TLabel\n    AutoSize = False\n    ") +
                             row.property + "\n  end\nend\n";
    try {
        TTestForm form(Application, text);
        // FAIL records the failure and returns from the test. An exception of another type is not
        // caught here and reaches GoogleTest, which fails the row as well.
        FAIL() << "no error raised";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, row.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, StreamedFontSizes,
    testing::Values(
        // Its magnitude does not exist as an int.
        StreamedFontSize{"height_int_min", "Font.Height = -2147483648",
                         "Error reading L.Font.Height: Font height -2147483648 is outside -1000..1000"},
        StreamedFontSize{"height_int_max", "Font.Height = 2147483647",
                         "Error reading L.Font.Height: Font height 2147483647 is outside -1000..1000"},
        // Gigabytes for one glyph.
        StreamedFontSize{"height_8000", "Font.Height = 8000",
                         "Error reading L.Font.Height: Font height 8000 is outside -1000..1000"},
        // Half a minute in finding the pixel size.
        StreamedFontSize{"height_3276712", "Font.Height = 3276712",
                         "Error reading L.Font.Height: Font height 3276712 is outside -1000..1000"},
        StreamedFontSize{"height_just_above", "Font.Height = 1001",
                         "Error reading L.Font.Height: Font height 1001 is outside -1000..1000"},
        StreamedFontSize{"height_just_below", "Font.Height = -1001",
                         "Error reading L.Font.Height: Font height -1001 is outside -1000..1000"},
        // Its pixels do not exist as an int.
        StreamedFontSize{"size_int_max", "Font.Size = 2147483647",
                         "Error reading L.Font.Size: Font size 2147483647 is outside -750..750"},
        StreamedFontSize{"size_int_min_plus_one", "Font.Size = -2147483647",
                         "Error reading L.Font.Size: Font size -2147483647 is outside -750..750"},
        StreamedFontSize{"size_just_above", "Font.Size = 751",
                         "Error reading L.Font.Size: Font size 751 is outside -750..750"}),
    RowName());

// The accepted calls come first because the refusals are judged against what they leave behind:
// height -1000 and four change notices.
TEST(FontSizeRange, SettersTakeTheLimitsAndRefuseBeyondThemLeavingTheFontAsItWas) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetHeight(1000);
    EXPECT_EQ(font.Height(), 1000);
    font.SetHeight(-1000);
    EXPECT_EQ(font.Height(), -1000);
    // The sign turns between size and height, at 4/3 pixel a point: size 750 gives height -1000
    // and reads back as 750. The negative end is pinned at 999, one short of the limit.
    font.SetSize(-750);
    EXPECT_EQ(font.Height(), 999);
    font.SetSize(750);
    EXPECT_EQ(font.Height(), -1000);
    EXPECT_EQ(font.Size(), 750);
    // Each of the four calls moves the height to a new value (1000, -1000, 999, -1000), so each
    // must notify once. This is an ASSERT because the loop below compares with the same count.
    ASSERT_EQ(changes, 4);

    // Holding the setter as a member pointer lets one loop cover both SetHeight and SetSize.
    struct Refused {
        const char* name;
        void (TFont::*set)(int);
        int value;
        const char* message;
    };
    const Refused refused[] = {
        {"height_above", &TFont::SetHeight, 1001, "Font height 1001 is outside -1000..1000"},
        {"height_int_min", &TFont::SetHeight, INT32_MIN, "Font height -2147483648 is outside -1000..1000"},
        {"size_below", &TFont::SetSize, -751, "Font size -751 is outside -750..750"},
        {"size_int_min", &TFont::SetSize, INT32_MIN, "Font size -2147483648 is outside -750..750"},
    };
    for (const Refused& row : refused) {
        SCOPED_TRACE(row.name);
        try {
            (font.*row.set)(row.value);
            // ADD_FAILURE does not return, so the remaining rows still run after one value is
            // wrongly accepted.
            ADD_FAILURE() << "no error raised";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message, row.message);
        }
        // A setter has to check its argument before it stores or notifies. Storing first would
        // show up here as a height other than -1000, and notifying first as a count above 4.
        EXPECT_EQ(font.Height(), -1000);
        EXPECT_EQ(changes, 4);
    }
}

// Both labels would outgrow a 16-bit extent: 80 digits of about 550 pixels make some 44000, and 80
// lines of 1000 make 80000, against a limit of 32767. The extent must stop there and not wrap
// round. In Tall, AutoSize goes off before Width = 10 and on again after WordWrap, so the narrow
// width is in place when wrapping starts.
TEST(FontSizeRange, AnAutoSizeLabelInTheLargestFontStopsAtTheLargestWidthAndHeight) {
    const std::string digits(80, '0');
    // Eighty single digits with blanks between them give the wrapping a break after each digit,
    // and as a digit is far wider than 10 pixels, each takes a line of its own.
    std::string words = "0";
    for (int i = 1; i < 80; ++i) words += " 0";
    TTestForm form(Application,
                   "object F: TTestForm\n"
                   "  object Wide: TLabel\n"
                   "    Caption = '" +
                       digits +
                       "'\n"
                       "    Font.Height = 1000\n"
                       "    Font.Name = 'Arial'\n"
                       "  end\n"
                       "  object Tall: TLabel\n"
                       "    Caption = '" +
                       words +
                       "'\n"
                       "    AutoSize = False\n"
                       "    Width = 10\n"
                       "    WordWrap = True\n"
                       "    AutoSize = True\n"
                       "    Font.Height = 1000\n"
                       "    Font.Name = 'Arial'\n"
                       "  end\n"
                       "end\n");
    const TLabel& wide = *form.Find<TLabel>("Wide");
    EXPECT_EQ(wide.Width(), INT16_MAX) << "80 digits some 550 pixels wide each";
    EXPECT_EQ(wide.Height(), 1000);
    const TLabel& tall = *form.Find<TLabel>("Tall");
    EXPECT_EQ(tall.Height(), INT16_MAX) << "80 lines 1000 pixels high";
}

TEST(FontSizeRange, TheLargestFontsDrawEachGlyphInMemoryOfTheGlyphsSize) {
    // A positive height is the cell height itself, while a negative one may give a taller cell,
    // hence the check for at least 1000.
    for (int height : {1000, -1000}) {
        TFont font;
        font.SetName("Arial");
        font.SetHeight(height);
        TFontFace& face = font.Face();
        ASSERT_GE(face.CellHeight(), 1000);
        // The characters differ widely in ink: a full stop covers a small part of its cell, so
        // memory sized by the cell would break the bound below, while "W" and "@" are broad and
        // "j" reaches below the baseline.
        for (unsigned char ch : {'0', 'W', '.', 'j', '@'}) {
            SCOPED_TRACE(std::to_string(height) + " '" + char(ch) + "'");
            const TGlyph& glyph = face.Glyph(ch);
            ASSERT_FALSE(glyph.Mask.empty());
            // The mask holds one element per pixel of the ink box. The cast comes first so that
            // the product is formed in size_t.
            EXPECT_EQ(glyph.Mask.size(), size_t(glyph.Width) * glyph.Height);
            EXPECT_GE(glyph.Top, 0);
            EXPECT_LE(glyph.Top + glyph.Height, face.CellHeight());
            // Four bytes a pixel, no more than twice the ink either way.
            EXPECT_LE(LastGlyphRasterBytes(), 4u * (2u * glyph.Width) * (2u * glyph.Height));
        }
    }
}

}  // namespace
