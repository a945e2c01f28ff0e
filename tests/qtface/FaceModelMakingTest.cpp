// While a face is being made (a form built in any order before the widget's first show, a QML
// object whose properties come in no fixed order), the value and the active digit asked for are
// held and set again after every change of the range or the decimals; the holding ends when the
// face is made, and what was asked gives way to the user's change, to a step and (the digit) to a
// step size.
#include <functional>

#include "FaceModelFixture.h"
#include "RowName.h"

namespace {

// Declared ahead because the two types need each other: a row's function takes the fixture, and
// the fixture's base takes the row as its parameter.
struct FaceModelMaking;

// A case is the calls made on a model while it is being made, and the value, active digit and step
// that must stand at the end.
struct MakingRow {
    const char* name;
    std::function<void(FaceModelMaking&)> make;
    double value;
    // Counts powers of ten from the units: 3 is the thousands, 0 the units, -2 the hundredths.
    int digit;
    // Goes with the digit, 1000 for 3 and 0.1 for -1, unless a step size was set, as with 0.05 on
    // the hundredths.
    double step;
};

TAVIK_PRINTS_ITS_NAME(MakingRow)

struct FaceModelMaking : FaceModelTest, testing::WithParamInterface<MakingRow> {
    using FaceModelTest::E;
    using FaceModelTest::Model;
    using FaceModelTest::Type;
};

TEST_P(FaceModelMaking, GivesWhatWasAskedInAnyOrder) {
    const MakingRow& row = GetParam();
    // Passing true calls Begin before the control is attached, so holding is on before the first
    // value is set. Only the rows that call Complete themselves end it.
    Attach(kWidgets, true);
    row.make(*this);
    EXPECT_EQ(Model->Value(), row.value);
    EXPECT_EQ(Model->ActiveDigit(), row.digit);
    EXPECT_EQ(Model->Increment(), row.step);
}

INSTANTIATE_TEST_SUITE_P(Model, FaceModelMaking,
                         testing::Values(MakingRow{"value_before_its_maximum",
                                                   [](FaceModelMaking& t) {
                                                       // Above the maximum in force, 99.99, so it can't
                                                       // stand yet. The model keeps 1234.5 and sets it
                                                       // again once the range allows it.
                                                       t.Model->SetValue(1234.5);
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   1234.5, 0, 1},
                                         MakingRow{"value_before_its_minimum",
                                                   [](FaceModelMaking& t) {
                                                       t.Model->SetValue(-5);
                                                       t.Model->SetRange(-10, 99.99);
                                                   },
                                                   -5, 0, 1},
                                         MakingRow{"value_before_its_decimals",
                                                   [](FaceModelMaking& t) {
                                                       // The third decimal has to come back when the
                                                       // decimals change, so what is held is the number
                                                       // asked for and not the one the control could show.
                                                       t.Model->SetValue(1.234);
                                                       t.Model->SetDecimals(3);
                                                   },
                                                   1.234, 0, 1},
                                         MakingRow{"digit_before_its_range",
                                                   [](FaceModelMaking& t) {
                                                       // There are no thousands below 99.99. Once the range
                                                       // has them the digit is set again, and the step
                                                       // becomes 1000 with it.
                                                       t.Model->SetActiveDigit(3);
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   0, 3, 1000},
                                         MakingRow{"step_size_after_its_digit",
                                                   [](FaceModelMaking& t) {
                                                       t.Model->SetActiveDigit(-2);
                                                       // From here the digit asked for is let go. Setting
                                                       // it again after the range changes could turn the
                                                       // step into the plain 0.01 of its place.
                                                       t.Model->SetIncrement(0.05);
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   0, -2, 0.05},
                                         MakingRow{"step_size_before_its_digit",
                                                   [](FaceModelMaking& t) {
                                                       t.Model->SetIncrement(0.05);
                                                       // The other way round, the later choice of the
                                                       // hundredths must leave the 0.05 as it is.
                                                       t.Model->SetActiveDigit(-2);
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   0, -2, 0.05},
                                         MakingRow{"once_made_a_value_is_set_once",
                                                   [](FaceModelMaking& t) {
                                                       // With the holding over, 1234.5 is cut to 99.99 at
                                                       // once, and the wider range that follows does not
                                                       // bring it back.
                                                       t.Model->Complete();
                                                       t.Model->SetValue(1234.5);
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   99.99, 0, 1},
                                         MakingRow{"made_what_was_asked_is_let_go",
                                                   [](FaceModelMaking& t) {
                                                       t.Model->SetValue(1234.5);
                                                       // Here the value was held but the making ends before
                                                       // the range widens, so the 99.99 in the control is
                                                       // what remains.
                                                       t.Model->Complete();
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   99.99, 0, 1},
                                         MakingRow{"the_users_change_comes_first",
                                                   [](FaceModelMaking& t) {
                                                       t.Model->SetValue(1234.5);
                                                       // The model learns of the user's change only through
                                                       // this call. Without it the range below would set
                                                       // 1234.5 again over what was typed. The handler
                                                       // comes after SetValue, so only the typing can reach
                                                       // it.
                                                       t.E->OnChange = [&t](TObject*) { t.Model->NoteChange(); };
                                                       t.Type('7');
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   // 7 typed into the units of 99.99; the active digit moves on.
                                                   97.99, -1, 0.1},
                                         MakingRow{"a_step_starts_from_the_value_of_now",
                                                   [](FaceModelMaking& t) {
                                                       t.Model->SetValue(1234.5);
                                                       // Steps by 1 from the 99.99 that the control holds,
                                                       // not from the 1234.5 asked for, and lets the latter
                                                       // go: 98.99 remains after the range widens.
                                                       t.Model->Step(-1);
                                                       t.Model->SetRange(0, 10000);
                                                   },
                                                   98.99, 0, 1}),
                         RowName());

}  // namespace
