// The clipboard, with the keys every number field has: Ctrl+C and Ctrl+Insert copy the value as
// shown, without placeholder digits; Ctrl+V and Shift+Insert read the clipboard's whole text as
// a number and set it, clamped; a text that is no number changes nothing and is refused with a
// signal, never with a message box.
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

#include "FormDialogFixture.h"
#include "ReportCatcher.h"
#include "RowName.h"

namespace {

// Drives copy and paste through key presses on the focused spin box and checks the clipboard, the
// value and two signals. The fixture starts from -1234.5 in a range of -10000 to 10000, with a
// comma between thousands, and only then attaches its spies, so the preparation is not counted. An
// accepted paste sets the value and emits a change only if the number differs; a refused one
// leaves the value and emits the clipboard's text. The locale tests use the plain dialog fixture
// instead, because there the separators come from the locale.
class SpinBoxClipboard : public FormDialogTest {
protected:
    void SetUp() override {
        FormDialogTest::SetUp();
        spin->setRange(-10000, 10000);
        spin->setThousandSeparator(u',');
        spin->setValue(-1234.5);
        FocusSpin();
        refused = std::make_unique<QSignalSpy>(spin, &Tavik::SpinBox::pasteRefused);
        changed = std::make_unique<QSignalSpy>(spin, &Tavik::SpinBox::valueChanged);
    }
    // Holds one entry for each refused paste, with the refused text as its argument.
    std::unique_ptr<QSignalSpy> refused;
    std::unique_ptr<QSignalSpy> changed;
};

TEST_F(SpinBoxClipboard, CopyKeysCopyTheValueAsShown) {
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_C, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ControlModifier}}) {
        // Put back before each key, so the second combination cannot pass on what the first one
        // copied.
        QGuiApplication::clipboard()->setText("old");
        Key(key, modifiers);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "-1,234.50");
    }
    // The thousands are digit 3, the highest of 1234.50, so digits 4 and 5 are placeholders that
    // the copy must leave out.
    spin->setActiveDigit(5);  // placeholder digits left of the number
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-1,234.50");
    EXPECT_EQ(spin->value(), -1234.5);
    EXPECT_EQ(changed->count(), 0);
}

struct PasteRow {
    const char* name;
    const char* clipboard;
    double value;  // afterwards
    bool refused;
};

TAVIK_PRINTS_ITS_NAME(PasteRow)

class SpinBoxPaste : public SpinBoxClipboard, public testing::WithParamInterface<PasteRow> {};

// Each row runs once for each of the two paste keys. The value is put back first and the spies are
// cleared after that, since the reset itself emits a change when the first key pasted another
// number.
TEST_P(SpinBoxPaste, ReadsTheWholeTextAsANumber) {
    const PasteRow& row = GetParam();
    const bool taken = !row.refused;
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_V, Qt::ControlModifier}, std::pair{Qt::Key_Insert, Qt::ShiftModifier}}) {
        spin->setValue(-1234.5);
        changed->clear();
        refused->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
        Key(key, modifiers);
        EXPECT_EQ(spin->value(), row.value);
        // An accepted paste may still be silent: "-1,234.50" is read as the value already set, so
        // no change is due.
        EXPECT_EQ(changed->count(), taken && row.value != -1234.5 ? 1 : 0);
        // An assertion that stops the test, because first() below needs an entry to read.
        ASSERT_EQ(refused->count(), taken ? 0 : 1);
        if (!taken) {
            EXPECT_EQ(refused->first().first().toString(), QString::fromUtf8(row.clipboard));
        }
    }
    EXPECT_TRUE(TakeLibraryReports().empty()) << "no message box";
    EXPECT_EQ(QApplication::focusWidget(), spin);
}

// Reading comes before rounding and clamping. "99,999" is read as 99999 and held to 10000, and
// "-1e9" to -10000, but "1e400" is no finite double and is refused, not clamped. In "2.500,25" the
// comma after the point is skipped as a separator, which leaves 2.50025, and two decimals make it
// 2.5. The refused rows expect the starting value, -1234.5.
INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxPaste,
    testing::Values(PasteRow{"the_display_form", "2,500.25", 2500.25, false},
                    PasteRow{"without_separators", "2500.25", 2500.25, false},
                    PasteRow{"blanks_around_it", "  \t2,500.25\n", 2500.25, false},
                    PasteRow{"a_sign_and_fewer_decimals", "-7.5", -7.5, false},
                    PasteRow{"more_decimals_than_shown_are_rounded_as_shown", "3.14159", 3.14, false},
                    PasteRow{"clamped_to_the_maximum", "99,999", 10000, false},
                    PasteRow{"clamped_to_the_minimum", "-1e9", -10000, false},
                    PasteRow{"what_was_copied", "-1,234.50", -1234.5, false},
                    PasteRow{"letters_are_refused", "abc", -1234.5, true},
                    PasteRow{"a_number_among_words_is_refused", "total: 12", -1234.5, true},
                    PasteRow{"two_numbers_are_refused", "12 34", -1234.5, true},
                    PasteRow{"separators_among_the_decimals", "2.500,25", 2.5, false},
                    PasteRow{"a_second_point_is_refused", "1.2.3", -1234.5, true},
                    PasteRow{"an_empty_clipboard_is_refused", "", -1234.5, true},
                    PasteRow{"blanks_alone_are_refused", "   ", -1234.5, true},
                    PasteRow{"beyond_the_double_range_is_refused", "1e400", -1234.5, true},
                    PasteRow{"characters_beyond_the_code_page_are_refused", "\xe4\xb8\x80", -1234.5, true}),
    RowName());

// "12" is a number within the range, so only the switched-off editor can be the reason for the
// refusal.
TEST_F(SpinBoxClipboard, APasteIsRefusedWhileTheEditorIsOff) {
    spin->setEditorEnabled(false);
    QGuiApplication::clipboard()->setText("12");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->value(), -1234.5);
    EXPECT_EQ(refused->count(), 1);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-1,234.50") << "copying works regardless";
}

TEST_F(SpinBoxClipboard, APointThatSeparatesTooIsToldFromTheDecimalPoint) {
    spin->setThousandSeparator(u'.');
    spin->setDecimals(4);
    for (const auto& [text, value] : {std::pair{"1.234.567.8", 1234.5678}, std::pair{"1234.5678", 1234.5678},
                                      std::pair{"12.5", 12.5}, std::pair{"-9.999", -9.999}}) {
        SCOPED_TRACE(text);
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(spin->value(), value);
    }
    // Copies the last value pasted: four decimals make -9.999 into 9990 after the point, grouped
    // as "999.0".
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-9.999.0");
}

struct GroupedPasteRow {
    const char* name;
    // Language and territory together choose the QLocale, and with it both the decimal point and
    // the group separator.
    QLocale::Language language;
    QLocale::Territory territory;
    bool shown;  // groupSeparatorShown
    const char* clipboard;
    double value;
};

TAVIK_PRINTS_ITS_NAME(GroupedPasteRow)

class SpinBoxGroupedPaste : public FormDialogTest, public testing::WithParamInterface<GroupedPasteRow> {};

// The locale's group separator is read whether or not the display shows it, as QDoubleSpinBox
// reads it.
TEST_P(SpinBoxGroupedPaste, ReadsTheLocalesGroupSeparatorShownOrNot) {
    const GroupedPasteRow& row = GetParam();
    spin->setLocale(QLocale(row.language, row.territory));
    // Widened before the paste, so that 32000.64 is not clamped.
    spin->setRange(0, 100000);
    spin->setGroupSeparatorShown(row.shown);
    FocusSpin();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->value(), row.value);
}

// Separators are dropped wherever they stand, not only between thousands: the German "2.2,00"
// loses its point and gives 22.
INSTANTIATE_TEST_SUITE_P(
    Locales, SpinBoxGroupedPaste,
    testing::Values(
        GroupedPasteRow{"english_not_shown", QLocale::English, QLocale::UnitedStates, false, "32,000.64", 32000.64},
        GroupedPasteRow{"english_shown", QLocale::English, QLocale::UnitedStates, true, "32,000.64", 32000.64},
        GroupedPasteRow{"german_not_shown", QLocale::German, QLocale::Germany, false, "2.2,00", 22},
        GroupedPasteRow{"german_as_shown", QLocale::German, QLocale::Germany, true, "12.345,5", 12345.5}),
    RowName());

// The affixes belong to the text in both directions: the copy includes them, and the paste takes
// them off before it reads 2,000.25.
TEST_F(SpinBoxClipboard, CopiesAndPastesThePrefixAndTheSuffixAsShown) {
    spin->setPrefix("$ ");
    spin->setSuffix(" net");
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "$ -1,234.50 net");
    QGuiApplication::clipboard()->setText("$ 2,000.25 net");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->value(), 2000.25);
    EXPECT_EQ(refused->count(), 0);
}

// The read-only state gives the same result as the disabled editor: the value stays and one
// refusal is told.
TEST_F(SpinBoxClipboard, APasteIsRefusedWhileReadOnly) {
    spin->setReadOnly(true);
    QGuiApplication::clipboard()->setText("12");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->value(), -1234.5);
    EXPECT_EQ(refused->count(), 1);
}

}  // namespace
