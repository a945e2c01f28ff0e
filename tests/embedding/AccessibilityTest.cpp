// What Qt's accessibility layer, and so a screen reader, learns of the spin edit: a spin box
// with a name, its value as shown, its range and step, and its active digit by weight and value;
// changes of the value shown and moves of the active digit are announced.
#include <QAccessible>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "AccessibilityRecorder.h"
#include "AccessibleOf.h"
#include "EmbeddedWindowFixture.h"
#include "Frmdemo.h"
#include "RowName.h"
#include "TApplication.h"
#include "TestSupport.h"

namespace {

using AccessibleSpinEdit = EmbeddedWindowTest;

TEST_F(AccessibleSpinEdit, IsASpinBoxWithItsNameValueRangeAndStep) {
    spin->SetValue(1234.56);
    QAccessibleInterface* iface = AccessibleOf(*spin);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::SpinBox);
    EXPECT_EQ(iface->text(QAccessible::Name), "Amount") << "no label above it: its component name";
    EXPECT_EQ(iface->text(QAccessible::Value), "1,234.56") << "the value as shown";
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 1234.56);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 10000);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1);
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_FALSE(iface->state().focused);
    // The interface fetched before the click is asked again after it, so its state has to follow
    // the control and not be a copy from the time of the query.
    ClickSpin();
    EXPECT_TRUE(iface->state().focused);
}

// The minimum is already 0, as the test above reads it, so a maximum of 0 makes the limits equal,
// which stands for no limits. The range is then symmetrical about zero and reaches past 1e15.
TEST_F(AccessibleSpinEdit, WithoutLimitsTheRangeIsWhatCanBeShown) {
    spin->SetMaxValue(0);
    QAccessibleValueInterface* value = AccessibleOf(*spin)->valueInterface();
    EXPECT_GT(value->maximumValue().toDouble(), 1e15);
    EXPECT_EQ(value->minimumValue().toDouble(), -value->maximumValue().toDouble());
}

struct DigitRow {
    const char* name;
    double value;
    int16_t decimals;
    // '\0' shows the number without a separator.
    char separator;
    // The active digit's power of ten: 0 for units, -1 for tenths, 3 for thousands.
    int16_t exponent;
    const char* description;
};

TAVIK_PRINTS_ITS_NAME(DigitRow)

class AccessibleActiveDigit : public EmbeddedWindowTest, public testing::WithParamInterface<DigitRow> {};

TEST_P(AccessibleActiveDigit, IsDescribedByWeightAndValue) {
    const DigitRow& row = GetParam();
    // The limits are widened before the value is set, since rows such as 65535 and -5 lie outside
    // the fixture's range of 0 to 10000.
    spin->SetMinValue(-1e30);
    spin->SetMaxValue(1e30);
    spin->SetThousandSeparator(row.separator);
    spin->SetDecimals(row.decimals);
    spin->SetValue(row.value);
    spin->SetActiveExponent(row.exponent);
    EXPECT_EQ(TextOf(*spin, QAccessible::Description), row.description);
}

// Each description is the weight's name, then what stands at that place. In 1234.56 the exponent 3
// finds the 1, and the separator does not count as a place. For 5 the hundreds are empty, so
// "blank"; for -5 the sign stands in the tens, so "minus". Exponent 24 has no name of its own and
// is given as a power.
INSTANTIATE_TEST_SUITE_P(
    Digits, AccessibleActiveDigit,
    testing::Values(DigitRow{"hundredths", 1.24, 2, '\0', -2, "hundredths, 4"},
                    DigitRow{"tenths", 1.24, 2, '\0', -1, "tenths, 2"},
                    DigitRow{"units", 65535, 0, '\0', 0, "units, 5"},
                    DigitRow{"thousands_past_a_separator", 1234.56, 2, ',', 3, "thousands, 1"},
                    DigitRow{"ten_thousands", 65535, 0, '\0', 4, "ten thousands, 6"},
                    DigitRow{"hundred_thousandths", 0.00001234, 8, '\0', -5, "hundred-thousandths, 1"},
                    DigitRow{"a_placeholder_is_blank", 5, 2, '\0', 2, "hundreds, blank"},
                    DigitRow{"the_sign_position", -5, 2, '\0', 1, "tens, minus"},
                    DigitRow{"millions", 7654321, 0, ' ', 6, "millions, 7"},
                    DigitRow{"beyond_the_named_weights", 1, 0, '\0', 24, "ten to the power of 24, blank"}),
    RowName());

// An increment of 0.001 puts the active digit at the thousandths, while the control shows two
// decimals: the weight can be named, but there is no digit to read out.
TEST_F(AccessibleSpinEdit, AnIncrementBelowTheLastDecimalIsNotShown) {
    spin->SetIncrement(0.001);
    EXPECT_EQ(TextOf(*spin, QAccessible::Description), "thousandths, not shown");
}

TEST_F(AccessibleSpinEdit, AnnouncesValueChangesAndMovesOfTheActiveDigit) {
    TAccessibilityRecorder recorder;
    ClickSpin();
    const QAccessibleInterface* widget = AccessibleOf(*spin);
    recorder.Clear();

    // The caret reaches the digit (a reader says the character), then its place is told.
    QTest::keyClick(SpinWidget(), Qt::Key_Right);
    ASSERT_EQ(recorder.TypesFor(widget),
              (std::vector<QAccessible::Event>{QAccessible::TextCaretMoved, QAccessible::DescriptionChanged}));
    auto moved = recorder.Of(widget, QAccessible::DescriptionChanged);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].Description, "tenths, 5");
    EXPECT_EQ(recorder.Of(widget, QAccessible::TextCaretMoved)[0].Cursor, 3);

    // The text changes as a line edit's does, then the value, which a reader speaks as the text.
    recorder.Clear();
    QTest::keyClick(SpinWidget(), Qt::Key_Up);
    ASSERT_EQ(recorder.TypesFor(widget),
              (std::vector<QAccessible::Event>{QAccessible::TextUpdated, QAccessible::ValueChanged}))
        << "the digit and the caret stayed";
    const auto edit = recorder.Of(widget, QAccessible::TextUpdated);
    EXPECT_EQ(edit[0].Removed, "12.50");
    EXPECT_EQ(edit[0].Inserted, "12.60");
    EXPECT_EQ(recorder.Of(widget, QAccessible::ValueChanged)[0].Value.toDouble(), 12.6);

    recorder.Clear();
    spin->SetValue(12.6);
    spin->SetThousandSeparator(' ');
    EXPECT_TRUE(recorder.TypesFor(widget).empty()) << "the text shown is the same";

    // A longer number moves the active digit's character: the caret follows the value.
    recorder.Clear();
    spin->SetValue(99.6);
    QTest::keyClick(SpinWidget(), Qt::Key_Left);
    recorder.Clear();
    QTest::keyClick(SpinWidget(), Qt::Key_Up);
    ASSERT_EQ(recorder.TypesFor(widget),
              (std::vector<QAccessible::Event>{QAccessible::TextUpdated, QAccessible::ValueChanged,
                                               QAccessible::TextCaretMoved}));
    EXPECT_EQ(recorder.Of(widget, QAccessible::TextCaretMoved)[0].Cursor, 2) << "the units of 100.60";

    recorder.Clear();
    QTest::keyClicks(SpinWidget(), "9");
    EXPECT_EQ(recorder.Of(widget, QAccessible::ValueChanged).size(), 1u);
    moved = recorder.Of(widget, QAccessible::DescriptionChanged);
    ASSERT_EQ(moved.size(), 1u) << "a typed digit moves the active digit right";
    EXPECT_EQ(AccessibleOf(*spin)->text(QAccessible::Description), "tenths, 6");
}

// The event must carry the same interface that a reader finds at the control's position; one
// reported for another object would not match.
TEST_F(AccessibleSpinEdit, TheFocusIsAnnouncedForTheControlsOwnWindow) {
    TAccessibilityRecorder recorder;
    ClickSpin();
    EXPECT_FALSE(recorder.Of(AccessibleOf(*spin), QAccessible::Focus).empty());
}

// Counts the descriptions it builds.
class TCountingSpinEdit : public TTavikSpinEdit {
public:
    using TTavikSpinEdit::TTavikSpinEdit;
    // The base class still builds the answer, so the control behaves as usual. The method is
    // const, which is why the counter is mutable.
    bool DescribeAccessible(TAccessibleDescription& description) const override {
        ++Descriptions;
        return TTavikSpinEdit::DescribeAccessible(description);
    }
    mutable int Descriptions = 0;
};

// Qt asks every widget it shows for its accessible interface, with or without a screen reader:
// the answer must not build a description (which searches the captions among all siblings),
// or a window of many controls starts up in quadratic time. A reader's question builds one.
TEST(AccessibleOnDemand, ShowingAWindowBuildsNoDescriptionUntilAReaderAsks) {
    auto form = std::make_unique<TTestForm>(Application, "object F: TTestForm\n  ClientWidth = 400\nend\n");
    auto* caption = new TLabel(form.get());
    caption->SetParent(form.get());
    caption->SetBounds(10, 10, 150, 20);
    caption->SetCaption("Price");
    // The edits stand in a row at 10, 80, 150 and so on, below the caption. The first shares the
    // caption's left edge, so it is the one expected to take the name "Price".
    std::vector<TCountingSpinEdit*> edits;
    for (int i = 0; i < 5; ++i) {
        auto* edit = new TCountingSpinEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(int16_t(10 + i * 70), 40, 60, 23);
        edits.push_back(edit);
    }
    form->HandleNeeded();
    ShowAndActivate(*form);
    // A focus change is included, as it is another moment at which Qt deals with accessibility.
    edits[1]->SetFocus();
    ProcessEvents();
    for (const TCountingSpinEdit* edit : edits) EXPECT_EQ(edit->Descriptions, 0);

    EXPECT_EQ(TextOf(*edits[0], QAccessible::Name), "Price");
    EXPECT_EQ(AccessibleOf(*edits[0])->role(), QAccessible::SpinBox);
    EXPECT_GT(edits[0]->Descriptions, 0);
    // A question about one edit must not build descriptions for others, not even for the one with
    // the focus.
    EXPECT_EQ(edits[1]->Descriptions, 0);
}

// The demo window's spin edits, each named after the caption above it.
class AccessibleDemoForm : public testing::Test {
protected:
    void SetUp() override {
        form = new TDemoForm(Application);
        form->HandleNeeded();
        ShowAndActivate(*form);
    }
    // The raw pointer owns the form, so it is deleted here whether the test passed or not, and no
    // demo window stays open for the next test.
    void TearDown() override { delete form; }
    TDemoForm* form = nullptr;
};

TEST_F(AccessibleDemoForm, EachSpinEditIsNamedAfterTheLabelAboveIt) {
    const std::pair<TTavikSpinEdit*, TLabel*> pairs[] = {
        {form->TavikSpinEdit1, form->Label1}, {form->TavikSpinEdit2, form->Label2},
        {form->TavikSpinEdit3, form->Label3}, {form->TavikSpinEdit4, form->Label4},
        {form->TavikSpinEdit5, form->Label5}, {form->TavikSpinEdit6, form->Label6}};
    for (const auto& [edit, label] : pairs) {
        SCOPED_TRACE(edit->Name());
        // Ends the test at the first edit without an interface, because the next line dereferences
        // it.
        ASSERT_NE(AccessibleOf(*edit), nullptr);
        EXPECT_EQ(AccessibleOf(*edit)->role(), QAccessible::SpinBox);
        EXPECT_EQ(TextOf(*edit, QAccessible::Name), label->Caption());
        EXPECT_EQ(TextOf(*edit, QAccessible::Value), edit->Text());
    }
}

}  // namespace
