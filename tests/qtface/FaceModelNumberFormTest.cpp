// The number form of both faces: explicit characters where the program set them, else the
// locale's point and (while shown) its group separator, as bytes of the code page with their
// stand-ins; what the control cannot show, or a clash of the two, is refused and changes nothing.
#include <optional>

#include "FaceModelFixture.h"
#include "NumberForm.h"
#include "RowName.h"

namespace {

struct FormRow {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    char16_t point;                     // 0: the locale's
    std::optional<char16_t> separator;  // unset: the locale's while shown; 0: none
    bool shown;
    char expectedPoint, expectedSeparator, pasted;
};

TAVIK_PRINTS_ITS_NAME(FormRow)

class NumberFormBytes : public testing::TestWithParam<FormRow> {};

TEST_P(NumberFormBytes, AreTheExplicitOnesElseTheLocales) {
    const FormRow& row = GetParam();
    TNumberForm form;
    form.Locale = QLocale(row.language, row.territory);
    form.Point = QChar(row.point);
    if (row.separator) form.Separator = QChar(*row.separator);
    form.GroupShown = row.shown;
    const std::optional<TNumberFormBytes> bytes = form.Bytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->Point, row.expectedPoint);
    EXPECT_EQ(bytes->Separator, row.expectedSeparator);
    EXPECT_EQ(bytes->PastedSeparator, row.pasted);
}

constexpr auto kEnglish = QLocale::English;
constexpr auto kGerman = QLocale::German;
constexpr auto kUS = QLocale::UnitedStates;
constexpr auto kGermany = QLocale::Germany;

INSTANTIATE_TEST_SUITE_P(
    Form, NumberFormBytes,
    testing::Values(
        FormRow{"english_hides_its_separator", kEnglish, kUS, 0, std::nullopt, false, '.', 0, ','},
        FormRow{"english_shows_its_separator", kEnglish, kUS, 0, std::nullopt, true, '.', ',', ','},
        FormRow{"german_comma_and_full_stop", kGerman, kGermany, 0, std::nullopt, true, ',', '.', '.'},
        FormRow{"an_explicit_none_hides_the_locales", kGerman, kGermany, 0, u'\0', true, ',', 0, '.'},
        // The locale's '.' is the point now: no separator of its own beside it.
        FormRow{"an_explicit_separator_on_the_locales_point_moves_it", kGerman, kGermany, 0, u',', false, '.', ',', 0},
        FormRow{"an_explicit_point_wins", kEnglish, kUS, u',', u'\'', false, ',', '\'', 0},
        // The locale's ',' stands on the explicit point: it is no separator beside it.
        FormRow{"the_locales_separator_gives_way_to_the_point", kEnglish, kUS, u',', std::nullopt, true, ',', 0, 0},
        // U+202F, the narrow no-break space, is beyond the code page: U+00A0 stands in.
        FormRow{"french_narrow_no_break_space", QLocale::French, QLocale::France, 0, std::nullopt, true, ',', '\xa0',
                '\xa0'},
        // U+066B and U+066C are beyond it: the point falls back to ".", the separator to none.
        FormRow{"arabic_signs_not_shown", QLocale::Arabic, QLocale::Egypt, 0, std::nullopt, true, '.', 0, 0}),
    RowName());

TEST(NumberFormBytesBeyond, TheCodePageAreNone) {
    TNumberForm form;
    form.Point = QChar(0x066B);
    EXPECT_FALSE(form.Bytes());
    form.Point = QChar();
    form.Separator = QChar(0x4E00);
    EXPECT_FALSE(form.Bytes());
}

struct RefusedRow {
    const char* name;
    char16_t point;                     // 0: left alone
    std::optional<char16_t> separator;  // unset: left alone
};

TAVIK_PRINTS_ITS_NAME(RefusedRow)

struct FaceModelRefusedForm : FaceModelTest, testing::WithParamInterface<RefusedRow> {};

TEST_P(FaceModelRefusedForm, ChangesNothing) {
    const RefusedRow& row = GetParam();
    Attach();
    Model->SetRange(0, 10000);
    Model->SetValue(1234.5);
    ASSERT_TRUE(Model->SetThousandSeparator(QChar(u'\'')));
    const bool taken =
        row.point ? Model->SetDecimalPoint(QChar(row.point)) : Model->SetThousandSeparator(QChar(*row.separator));
    EXPECT_FALSE(taken);
    EXPECT_EQ(Model->Text(), "1'234.50");
    Model->SetLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Model->Text(), "1'234,50") << "the refused character was not kept for later";
    EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Model, FaceModelRefusedForm,
                         testing::Values(RefusedRow{"a_point_on_the_separator", u'\'', std::nullopt},
                                         RefusedRow{"a_digit_point", u'5', std::nullopt},
                                         RefusedRow{"a_point_beyond_the_code_page", u'\u066b', std::nullopt},
                                         RefusedRow{"a_digit_separator", 0, u'7'},
                                         RefusedRow{"a_minus_separator", 0, u'-'},
                                         RefusedRow{"a_separator_beyond_the_code_page", 0, u'\u4e00'}),
                         RowName());

TEST_F(FaceModelTest, FollowsItsLocaleUntilACharacterIsExplicit) {
    Attach(kQuick);
    Model->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    Model->SetRange(0, 10000);
    Model->SetValue(1234.5);
    Model->SetGroupSeparatorShown(true);
    EXPECT_EQ(Model->Text(), "1,234.50");
    Model->SetLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Model->Text(), "1.234,50");
    Model->SetDecimalPoint(u'.');
    Model->SetThousandSeparator(u' ');
    Model->SetLocale(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Model->Text(), "1 234.50");
    Model->SetThousandSeparator(std::nullopt);
    Model->SetDecimalPoint(QChar());
    EXPECT_EQ(Model->Text(), QString::fromUtf16(u"1\u00a0234,50"));
    EXPECT_EQ(E->PastedSeparator(), '\xa0') << "read in a pasted number too";
}

}  // namespace
