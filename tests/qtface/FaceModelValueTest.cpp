// The program's setters as both faces have them: the faces' defaults, the range set so that the
// value is clamped once, a set value wrapped where the toolkit wraps it, values that are not
// finite refused, the active digit written with the digit it has, and the program's changes told
// apart from the user's.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "FaceModelFixture.h"
#include "RowName.h"

namespace {

TEST_F(FaceModelTest, GivesTheControlQDoubleSpinBoxsDefaultsUnderTheToolkitRules) {
    Attach();
    EXPECT_TRUE(E->ToolkitRules());
    EXPECT_EQ(Model->Minimum(), 0);
    EXPECT_EQ(Model->Maximum(), 99.99);
    EXPECT_EQ(Model->Decimals(), 2);
    EXPECT_EQ(Model->Increment(), 1);
    EXPECT_EQ(Model->Text(), "0.00");
    EXPECT_TRUE(Model->KeyboardTracking());
    EXPECT_FALSE(Model->Wrapping());
}

struct RangeRow {
    const char* name;
    double minimum, maximum;
    double value;  // from 5 in 0..10
};

TAVIK_PRINTS_ITS_NAME(RangeRow)

class FaceModelRange : public FaceModelTest, public testing::WithParamInterface<RangeRow> {};

// The limit that moves away from the other goes first: the value is clamped once, into the new
// range, never into a range that is neither the old nor the new one.
TEST_P(FaceModelRange, ClampsTheValueOnceIntoTheNewRange) {
    const RangeRow& row = GetParam();
    Attach();
    Model->SetRange(0, 10);
    Model->SetValue(5);
    std::vector<double> told;
    E->OnChange = [&](TObject*) { told.push_back(E->Value()); };
    Model->SetRange(row.minimum, row.maximum);
    EXPECT_EQ(Model->Minimum(), row.minimum);
    EXPECT_EQ(Model->Maximum(), row.maximum);
    EXPECT_EQ(Model->Value(), row.value);
    EXPECT_EQ(told, row.value == 5 ? std::vector<double>{} : std::vector<double>{row.value});
}

INSTANTIATE_TEST_SUITE_P(Model, FaceModelRange,
                         testing::Values(RangeRow{"moved_up_past_the_maximum", 20, 30, 20},
                                         RangeRow{"moved_down_past_the_minimum", -30, -20, -20},
                                         RangeRow{"widened", -100, 100, 5},
                                         RangeRow{"narrowed_below_the_value", 0, 2, 2}),
                         RowName());

struct WrapRow {
    const char* name;
    bool quick;  // the QML item's toolkit, else the widget's
    bool wrapping;
    double set, value;  // in 0..10
};

TAVIK_PRINTS_ITS_NAME(WrapRow)

class FaceModelSetValue : public FaceModelTest, public testing::WithParamInterface<WrapRow> {};

TEST_P(FaceModelSetValue, WrapsWhereTheToolkitWrapsIt) {
    const WrapRow& row = GetParam();
    Attach(row.quick ? kQuick : kWidgets);
    Model->SetRange(0, 10);
    Model->SetValue(5);
    Model->SetWrapping(row.wrapping);
    Model->SetValue(row.set);
    EXPECT_EQ(Model->Value(), row.value);
}

INSTANTIATE_TEST_SUITE_P(Model, FaceModelSetValue,
                         testing::Values(WrapRow{"widget_above_the_maximum_gives_the_minimum", false, true, 11, 0},
                                         WrapRow{"widget_below_the_minimum_gives_the_maximum", false, true, -1, 10},
                                         // Rounded first: 10.004 shows as 10.00, a value within the range.
                                         WrapRow{"widget_rounded_onto_the_maximum_stays", false, true, 10.004, 10},
                                         WrapRow{"widget_without_wrapping_clamps", false, false, 11, 10},
                                         WrapRow{"quick_above_the_maximum_is_held_at_it", true, true, 11, 10},
                                         WrapRow{"quick_below_the_minimum_is_held_at_it", true, true, -1, 0}),
                         RowName());

TEST_F(FaceModelTest, RefusesValuesThatAreNotFinite) {
    Attach();
    Model->SetValue(3);
    Model->SetRange(-10, 10);
    Model->SetIncrement(0.5);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    Model->SetValue(nan);
    Model->SetValue(-inf);
    Model->SetRange(-inf, inf);
    Model->SetRange(0, nan);
    Model->SetIncrement(inf);
    EXPECT_EQ(Model->Value(), 3);
    EXPECT_EQ(Model->Minimum(), -10);
    EXPECT_EQ(Model->Maximum(), 10);
    EXPECT_EQ(Model->Increment(), 0.5);
    EXPECT_TRUE(Reports().empty()) << "refused without a message box";
}

TEST_F(FaceModelTest, HoldsTheDecimalsWithin0To18) {
    Attach();
    EXPECT_TRUE(Model->SetDecimals(25));
    EXPECT_EQ(Model->Decimals(), 18);
    EXPECT_FALSE(Model->SetDecimals(18)) << "no change";
    EXPECT_TRUE(Model->SetDecimals(-3));
    EXPECT_EQ(Model->Decimals(), 0);
}

// A QML binding that is evaluated again, or a property written with the value it holds, keeps the
// step it was given.
TEST_F(FaceModelTest, WritingTheActiveDigitItHasKeepsTheStep) {
    Attach(kQuick);
    Model->SetIncrement(0.05);
    ASSERT_EQ(Model->ActiveDigit(), -2);
    EXPECT_FALSE(Model->SetActiveDigit(-2));
    EXPECT_EQ(Model->Increment(), 0.05);
    EXPECT_TRUE(Model->SetActiveDigit(-1));
    EXPECT_EQ(Model->Increment(), 0.1);
}

TEST_F(FaceModelTest, StepsAroundTheRangeWithWrapping) {
    Attach(kQuick);
    Model->SetRange(0, 10);
    Model->SetValue(10);
    Model->Step(1);
    EXPECT_EQ(Model->Value(), 10);
    Model->SetWrapping(true);
    Model->Step(1);
    EXPECT_EQ(Model->Value(), 0);
}

struct FaceModelChange;

struct ChangeRow {
    const char* name;
    bool users;
    std::function<void(FaceModelChange&)> change;
};

TAVIK_PRINTS_ITS_NAME(ChangeRow)

struct FaceModelChange : FaceModelTest, testing::WithParamInterface<ChangeRow> {
    using FaceModelTest::KeyDown;
    using FaceModelTest::Model;
    using FaceModelTest::Type;
};

// What a face tells as the user's change (the QML item's valueModified()) and what as the program's.
TEST_P(FaceModelChange, IsTheUsersOnlyWhenTheUserMadeIt) {
    const ChangeRow& row = GetParam();
    Attach();
    Model->SetRange(0, 100);
    Model->SetValue(5);
    std::vector<bool> users;
    E->OnChange = [&](TObject*) { users.push_back(Model->NoteChange()); };
    row.change(*this);
    ASSERT_FALSE(users.empty());
    for (bool user : users) EXPECT_EQ(user, row.users);
}

INSTANTIATE_TEST_SUITE_P(
    Model, FaceModelChange,
    testing::Values(ChangeRow{"set_value", false, [](FaceModelChange& t) { t.Model->SetValue(7); }},
                    ChangeRow{"clamped_by_a_range", false, [](FaceModelChange& t) { t.Model->SetRange(0, 2); }},
                    ChangeRow{"rounded_by_fewer_decimals", false,
                              [](FaceModelChange& t) {
                                  t.Model->SetValue(5.25);
                                  t.Model->SetDecimals(1);
                              }},
                    ChangeRow{"the_programs_step", false, [](FaceModelChange& t) { t.Model->Step(1); }},
                    ChangeRow{"a_typed_digit", true, [](FaceModelChange& t) { t.Type('7'); }},
                    ChangeRow{"the_up_key", true, [](FaceModelChange& t) { t.KeyDown(VK_UP); }}),
    RowName());

// A handler of the change may delete the face, and the model with it, while a setter runs.
TEST_F(FaceModelTest, MayBeDeletedByAHandlerWhileASetterRuns) {
    Attach(kWidgets, true);
    Model->SetValue(50);
    E->OnChange = [&](TObject*) { Model.reset(); };
    Model->SetRange(0, 10);
    EXPECT_FALSE(Model);
    EXPECT_EQ(E->Value(), 10) << "clamped once, and no more asked of a model that is gone";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(FaceModelTest, MeasuresTheTextWithItsAffixes) {
    Attach();
    const QSize plain = Model->FramedSize();
    Model->SetPrefix("$ ");
    EXPECT_GT(Model->FramedSize().width(), plain.width());
    EXPECT_EQ(Model->FramedSize().height(), plain.height());
    Model->Attach(nullptr);
    EXPECT_FALSE(Model->FramedSize().isValid()) << "nothing to measure once the library has stopped";
}

}  // namespace
