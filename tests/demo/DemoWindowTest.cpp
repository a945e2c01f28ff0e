// The demo window itself, its six captions and its explanatory memo, as the stream sets them.
#include <QWidget>

#include "Backend.h"
#include "DemoFormFixture.h"
#include "RowName.h"
#include "TColor.h"

namespace {

using DemoWindow = ShownDemoForm;

// The form's own properties are checked first and the Qt window behind it afterwards, so a setting
// that is stored but never reaches the real window fails too.
TEST_F(DemoWindow, IsAFixedCentredWindowOfItsClientSize) {
    EXPECT_EQ(form->Caption(), "Tavik SpinEdit Demo");
    EXPECT_EQ(form->ClientWidth(), 612);
    EXPECT_EQ(form->ClientHeight(), 413);
    EXPECT_EQ(form->BorderStyle(), fbsSingle);
    EXPECT_EQ(form->BorderIcons(), biSystemMenu);
    EXPECT_EQ(form->Position(), poScreenCenter);
    EXPECT_EQ(form->Color(), clSilver);
    EXPECT_EQ(form->Font()->Height(), 17);
    EXPECT_EQ(form->Font()->Name(), "Arial");
    EXPECT_EQ(form->Font()->Color(), clWindowText);
    EXPECT_EQ(form->Font()->Style(), 0);
    EXPECT_FALSE(form->Scaled());
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->DesignTextHeight(), 17);
    EXPECT_TRUE(form->OnDblClick);

    // Centred whatever Left and Top say.
    const TRect screen = Backend().ScreenRect();
    // The outer Width is centred, not ClientWidth, and integer division drops the odd pixel: a
    // form 619 wide on a screen 1920 wide starting at 0 gets Left (1920 - 619) / 2 = 650.
    EXPECT_EQ(form->Left(), screen.left + (screen.Width() - form->Width()) / 2);
    EXPECT_EQ(form->Top(), screen.top + (screen.Height() - form->Height()) / 2);

    const auto* window = static_cast<const QWidget*>(form->Peer()->NativeHandle());
    EXPECT_EQ(window->windowTitle().toStdString(), "Tavik SpinEdit Demo");
    // Equal minimum and maximum sizes pin a Qt window. They equal the client size because a
    // QWidget's size leaves out the window frame.
    EXPECT_EQ(window->minimumSize(), QSize(612, 413)) << "the user cannot resize it";
    EXPECT_EQ(window->maximumSize(), QSize(612, 413));
    const Qt::WindowFlags flags = window->windowFlags();
    // The system menu is the only border icon set, so the two size buttons must be absent while
    // the menu hint stays.
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
}

struct LabelRow {
    const char* name;
    // A member pointer, because the table is built before any form exists; each test applies it to
    // its own form.
    TLabel* TDemoForm::*field;
    // Position and size, not edges: the test adds them up, so 24, 16, 161, 49 becomes Rect(24, 16,
    // 185, 65).
    int16_t left, top, width, height;
    const char* caption;
};
TAVIK_PRINTS_ITS_NAME(LabelRow)

class DemoLabel : public ShownDemoForm, public testing::WithParamInterface<LabelRow> {};

// Checks the streamed properties, then measures the wrapped lines with the label's own font face,
// so a caption that would be cut off fails even when its bounds are right.
TEST_P(DemoLabel, IsACentredCaptionWrappedInItsBox) {
    const LabelRow& row = GetParam();
    const TLabel& label = *(form->*row.field);
    EXPECT_EQ(label.Caption(), row.caption);
    EXPECT_EQ(label.BoundsRect(), Rect(row.left, row.top, row.left + row.width, row.top + row.height));
    EXPECT_EQ(label.Alignment(), taCenter);
    EXPECT_TRUE(label.WordWrap());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(label.Color(), clSilver);
    EXPECT_FALSE(label.ParentColor());
    EXPECT_FALSE(label.ParentFont());
    EXPECT_EQ(label.Font()->Height(), 15);
    EXPECT_EQ(label.Font()->Name(), "Arial");
    EXPECT_EQ(label.Font()->Color(), clWindowText);
    EXPECT_EQ(label.Font()->Style(), 0);
    const TFontFace& face = label.Font()->Face();
    const std::vector<std::string> lines = label.Lines();
    EXPECT_GT(lines.size(), 1u) << "wrapped";
    // At a cell height of 15, a box 49 high takes three lines (45) and the one 65 high takes four
    // (60).
    EXPECT_LE(int(lines.size()) * face.CellHeight(), row.height) << "every line lies in the box";
    for (const std::string& line : lines) EXPECT_LE(face.TextWidth(line), row.width) << line;
}

// The fourth caption is the longest and has the taller box; it starts at 120 instead of 136, so
// all three lower boxes end at 185.
const LabelRow kLabels[] = {
    {"above_the_first", &TDemoForm::Label1, 24, 16, 161, 49,
     "A Tavik SpinEdit with eight decimals going from -10000 to +10000"},
    {"above_the_second", &TDemoForm::Label2, 208, 16, 161, 49,
     "A Tavik SpinEdit with no decimals going from 0 to 65535"},
    {"above_the_third", &TDemoForm::Label3, 400, 16, 161, 49, "A Tavik SpinEdit with two decimals with no limit"},
    {"above_the_fourth", &TDemoForm::Label4, 24, 120, 161, 65,
     "Same as above, but with Editor disabled and no thousand separators (use arrows or mouse only)"},
    {"above_the_fifth", &TDemoForm::Label5, 208, 136, 161, 49, "Same as above, but with large font size"},
    {"above_the_sixth", &TDemoForm::Label6, 400, 136, 161, 49, "Same as above, with small font size"},
};
INSTANTIATE_TEST_SUITE_P(Captions, DemoLabel, testing::ValuesIn(kLabels), RowName());

TEST_F(DemoWindow, MemoExplainsTheHandlingAcrossTheBottom) {
    const TMemo& memo = *form->Memo1;
    // Nine lines, compared character for character, so the leading blanks, the blank at a wrapped
    // line's end and the spelling all count. Adjacent literals without a comma between them join
    // into one line.
    const std::vector<std::string> lines = {
        "    A Tavik SpinEdit is useful to enter or display floating point values in fixed point format.",
        "    A blue box indicates the active digit when the control has the focus; it changes to an underline when "
        "it ",
        "does'nt have focus.",
        "    With the up and down arrow keys you scroll the active digit.  This can also be effected by clicking "
        "the ",
        "spin buttons with the mouse.",
        "    You change which digit is active with the left and right arrows, or by clicking on a digit with the "
        "mouse.",
        "    You may also enter a value by typing numbers from the keyboard.",
        "    Pressing Ctrl-0 will reset to zero all the digits to the right of the active one.  This may also be "
        "done by ",
        "double clicking a digit.",
    };
    ASSERT_TRUE(memo.HandleAllocated());
    EXPECT_EQ(memo.Lines(), lines) << "as the text field holds them";
    EXPECT_TRUE(memo.ReadOnly());
    EXPECT_EQ(memo.Align(), alBottom);
    // Bottom alignment makes the memo span the client width of 612 and end at the client height of
    // 413, which leaves the area above 264 to the other controls.
    EXPECT_EQ(memo.BoundsRect(), Rect(0, 264, 612, 413));
    EXPECT_EQ(memo.Color(), clSilver);
    EXPECT_FALSE(memo.Ctl3D());
    EXPECT_FALSE(memo.ParentCtl3D());
    EXPECT_FALSE(memo.ParentFont());
    EXPECT_EQ(memo.Font()->Height(), 16);
    EXPECT_EQ(memo.Font()->Name(), "Arial");
    EXPECT_EQ(memo.Font()->Color(), clWindowText);
    // Last in the tab order, after the six spin edits at 0 to 5.
    EXPECT_EQ(memo.TabOrder(), 6);
}

}  // namespace
