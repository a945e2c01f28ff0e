// The widget's number form comes from its locale(), as a QDoubleSpinBox's does: the decimal point
// always, the group separator when groupSeparatorShown asks for it (a locale's separator the
// widget cannot show falls back to a no-break space or to none). Explicit decimalPoint and
// thousandSeparator win over the locale until reset. The display, the clipboard and the
// accessible value follow the same characters, and a later locale change is followed.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "AccessibilitySwitch.h"
#include "FormDialogFixture.h"
#include "ReportCatcher.h"
#include "RowName.h"

namespace {

struct LocaleRow {
    const char* name;  // what the row shows
    QLocale::Language language;
    QLocale::Territory territory;
    const char16_t* plain;    // 1234.5 shown with 2 decimals
    const char16_t* grouped;  // the same with groupSeparatorShown
};

TAVIK_PRINTS_ITS_NAME(LocaleRow)

class SpinBoxLocale : public testing::TestWithParam<LocaleRow> {
protected:
    void TearDown() override { EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{}); }
};

TEST_P(SpinBoxLocale, GivesThePointAndTheShownGroupSeparator) {
    Tavik::SpinBox spin;
    spin.setRange(-1e6, 1e6);
    spin.setValue(1234.5);
    spin.setLocale(QLocale(GetParam().language, GetParam().territory));
    EXPECT_EQ(spin.text(), QString::fromUtf16(GetParam().plain));
    EXPECT_EQ(spin.thousandSeparator(), QChar()) << "none unless asked, as QDoubleSpinBox";
    spin.setGroupSeparatorShown(true);
    EXPECT_EQ(spin.text(), QString::fromUtf16(GetParam().grouped));
    EXPECT_EQ(spin.decimalPoint(), spin.text().at(spin.text().size() - 3));
}

INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxLocale,
    testing::Values(LocaleRow{"english", QLocale::English, QLocale::UnitedStates, u"1234.50", u"1,234.50"},
                    LocaleRow{"german", QLocale::German, QLocale::Germany, u"1234,50", u"1.234,50"},
                    LocaleRow{"c", QLocale::C, QLocale::AnyTerritory, u"1234.50", u"1,234.50"},
                    // U+202F, the narrow no-break space, is beyond the code page: U+00A0 stands in.
                    LocaleRow{"french_narrow_no_break_space", QLocale::French, QLocale::France, u"1234,50",
                              u"1\u00a0234,50"},
                    // U+2019 is in the code page (0x92).
                    LocaleRow{"swiss_apostrophe", QLocale::German, QLocale::Switzerland, u"1234.50", u"1\u2019234.50"},
                    // U+066B and U+066C are beyond it: the point falls back to ".", the separator to none.
                    LocaleRow{"arabic_signs_not_shown", QLocale::Arabic, QLocale::Egypt, u"1234.50", u"1234.50"}));

const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(SpinBoxLocaleChange, IsFollowedFromTheWindowAndSignalled) {
    QWidget window;
    auto* spin = new Tavik::SpinBox(&window);
    spin->setValue(2.5);
    window.setLocale(kEnglish);
    QSignalSpy point(spin, &Tavik::SpinBox::decimalPointChanged);
    window.setLocale(kGerman);
    EXPECT_EQ(spin->text(), "2,50");
    ASSERT_EQ(point.count(), 1);
    EXPECT_EQ(point.first().first().value<QChar>(), QChar(u','));
    window.setLocale(kGerman);
    EXPECT_EQ(point.count(), 1) << "no signal for no change";
    EXPECT_TRUE(TakeLibraryReports().empty());
}

TEST(SpinBoxLocaleChange, TheProgramsDefaultLocaleIsTaken) {
    const QLocale before;
    QLocale::setDefault(kGerman);
    Tavik::SpinBox spin;
    spin.setGroupSeparatorShown(true);
    spin.setRange(-1e6, 1e6);
    spin.setValue(1234.5);
    QLocale::setDefault(before);
    EXPECT_EQ(spin.text(), "1.234,50");
    EXPECT_TRUE(TakeLibraryReports().empty());
}

TEST(SpinBoxExplicitForm, WinsOverTheLocaleUntilReset) {
    Tavik::SpinBox spin;
    spin.setRange(-1e6, 1e6);
    spin.setValue(1234.5);
    spin.setLocale(kEnglish);
    spin.setDecimalPoint(u',');
    spin.setThousandSeparator(u'\'');
    EXPECT_EQ(spin.text(), "1'234,50");
    spin.setLocale(kGerman);
    spin.setGroupSeparatorShown(true);
    EXPECT_EQ(spin.text(), "1'234,50") << "the explicit characters stay";
    spin.resetThousandSeparator();
    EXPECT_EQ(spin.text(), "1.234,50") << "the locale's separator, as it is shown";
    spin.setLocale(kEnglish);
    EXPECT_EQ(spin.text(), "1234,50") << "the explicit point stays";
    EXPECT_EQ(spin.thousandSeparator(), QChar()) << "the locale's ',' is the point: none";
    spin.setDecimalPoint(QChar());
    EXPECT_EQ(spin.text(), "1,234.50") << "QChar() returns to the locale's";
    spin.setDecimalPoint(u',');
    spin.resetDecimalPoint();
    EXPECT_EQ(spin.decimalPoint(), QChar(u'.'));
    spin.setGroupSeparatorShown(false);
    EXPECT_EQ(spin.text(), "1234.50");
    EXPECT_TRUE(TakeLibraryReports().empty());
}

TEST(SpinBoxExplicitForm, AnExplicitSeparatorOnTheLocalesPointMovesThePointToAFullStop) {
    Tavik::SpinBox spin;
    spin.setRange(-1e6, 1e6);
    spin.setValue(1234.5);
    spin.setLocale(kEnglish);
    spin.setThousandSeparator(u',');
    spin.setLocale(kGerman);
    EXPECT_EQ(spin.text(), "1,234.50");
    EXPECT_EQ(spin.decimalPoint(), QChar(u'.'));
    EXPECT_TRUE(TakeLibraryReports().empty());
}

struct RefusedRow {
    const char* name;
    QChar point;
};

TAVIK_PRINTS_ITS_NAME(RefusedRow)

class SpinBoxRefusedPoint : public testing::TestWithParam<RefusedRow> {};

TEST_P(SpinBoxRefusedPoint, ChangesNothing) {
    Tavik::SpinBox spin;
    spin.setLocale(kEnglish);
    spin.setThousandSeparator(u'\'');
    QSignalSpy point(&spin, &Tavik::SpinBox::decimalPointChanged);
    spin.setDecimalPoint(GetParam().point);
    EXPECT_EQ(spin.decimalPoint(), QChar(u'.'));
    EXPECT_EQ(spin.text(), "0.00");
    EXPECT_EQ(point.count(), 0);
    EXPECT_TRUE(TakeLibraryReports().empty());
}

INSTANTIATE_TEST_SUITE_P(Widget, SpinBoxRefusedPoint,
                         testing::Values(RefusedRow{"a_digit", u'5'}, RefusedRow{"a_minus", u'-'},
                                         RefusedRow{"a_blank", u' '}, RefusedRow{"the_explicit_separator", u'\''},
                                         RefusedRow{"beyond_the_code_page", QChar(0x066B)}));

// A German user's clipboard and screen reader see the decimal comma.
class GermanSpinBox : public FormDialogTest {
protected:
    void SetUp() override {
        on = std::make_unique<AccessibilitySwitch>();
        FormDialogTest::SetUp();
        dialog->setLocale(kGerman);
        spin->setRange(-10000, 10000);
        spin->setGroupSeparatorShown(true);
        spin->setValue(1234.5);
        FocusSpin();
    }
    void TearDown() override {
        FormDialogTest::TearDown();
        on.reset();
    }
    std::unique_ptr<AccessibilitySwitch> on;
};

TEST_F(GermanSpinBox, CopiesAndPastesWithTheDecimalComma) {
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.234,50");
    for (auto [text, value] : {std::pair{"2.500,25", 2500.25}, std::pair{"-7,5", -7.5}, std::pair{"99", 99.0}}) {
        QGuiApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(spin->value(), value) << text;
    }
}

TEST_F(GermanSpinBox, TellsItsValueWithTheDecimalComma) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), "1.234,50");
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_7);
    EXPECT_EQ(spin->value(), 1234.57) << "typed into the hundredths, right of the comma";
    EXPECT_EQ(iface->text(QAccessible::Value), "1.234,57");
}

TEST_F(GermanSpinBox, AClickRightOfTheCommaChoosesTheTenths) {
    // The focused units digit's box, found on the screen; the comma and then the tenths follow.
    const QImage image = spin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb box = spin->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int left = image.width(), right = -1, top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == box) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
    ASSERT_GE(right, left) << "no focused digit";
    const int width = right - left + 1;
    // Past a comma narrower than three quarters of a digit, inside the tenths.
    const QPoint tenths(right + width * 3 / 4, top + 2);
    QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, spin->mapTo(dialog.get(), tenths));
    QApplication::processEvents();
    EXPECT_EQ(spin->activeDigit(), -1);
    Key(Qt::Key_9);
    EXPECT_EQ(spin->value(), 1234.9);
}

}  // namespace
