// The widget's properties as Qt's meta-object system sees them: each with READ, WRITE and NOTIFY,
// defaults like QDoubleSpinBox's, and writes through QObject::setProperty that hold their values
// in range, emit their NOTIFY signal once for a change and never for a write that changes nothing.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QMetaProperty>
#include <QSignalSpy>
#include <Tavik/SpinBox>
#include <cmath>
#include <limits>

#include "ReportCatcher.h"
#include "RowName.h"

namespace {

// Looks the name up in the object's own meta-object, inherited properties included. An unknown
// name gives index -1, which yields an invalid QMetaProperty rather than a crash, so a mistyped
// name shows up only where a caller checks isValid() or a spy gets no usable signal.
QMetaProperty PropertyOf(const QObject& object, const char* name) {
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(name));
}

TEST(SpinBoxProperties, EachHasReadWriteAndNotify) {
    Tavik::SpinBox spin;
    // The names are strings as a form or a binding would use them, so a property renamed in the
    // widget fails here at run time, not when compiling.
    for (const char* name : {"value",
                             "minimum",
                             "maximum",
                             "decimals",
                             "singleStep",
                             "activeDigit",
                             "thousandSeparator",
                             "decimalPoint",
                             "showGroupSeparator",
                             "editorEnabled",
                             "trackSpin",
                             "classicLook",
                             "wrapping",
                             "frame",
                             "alignment",
                             "readOnly",
                             "keyboardTracking",
                             "prefix",
                             "suffix",
                             "specialValueText"}) {
        SCOPED_TRACE(name);
        const QMetaProperty p = PropertyOf(spin, name);
        // Ends the test at the first missing name, as the checks below would say nothing useful
        // about an invalid property; the trace tells which name it was.
        ASSERT_TRUE(p.isValid());
        EXPECT_TRUE(p.isReadable());
        EXPECT_TRUE(p.isWritable());
        EXPECT_TRUE(p.hasNotifySignal());
        EXPECT_TRUE(p.isDesignable());
    }
    EXPECT_TRUE(PropertyOf(spin, "value").isUser()) << "the property a form's mapper and Designer edit";
}

// Designer offers Qt's name of each; the control's own name writes the same value and is kept
// for the programs and forms that use it.
TEST(SpinBoxProperties, TheControlsNamesAreQtsPropertiesUnderAnotherName) {
    Tavik::SpinBox spin;
    // Each pair holds the control's own name first and Qt's name second.
    for (auto [own, qts] :
         {std::pair{"increment", "singleStep"}, std::pair{"groupSeparatorShown", "showGroupSeparator"}}) {
        SCOPED_TRACE(own);
        const QMetaProperty p = PropertyOf(spin, own);
        EXPECT_TRUE(p.isWritable());
        EXPECT_FALSE(p.isDesignable());
        // Both names must share one NOTIFY signal, so that a listener to either hears a write made
        // through the other.
        EXPECT_EQ(p.notifySignal(), PropertyOf(spin, qts).notifySignal());
    }
    // The two writes go in opposite directions, own name to Qt's and Qt's to own, which shows that
    // neither name keeps a value of its own.
    spin.setProperty("increment", 0.5);
    EXPECT_EQ(spin.property("singleStep"), 0.5);
    spin.setProperty("showGroupSeparator", true);
    EXPECT_EQ(spin.property("groupSeparatorShown"), true);
}

// The classic look holds the classic colours; their property keeps its name, hidden in Designer,
// for the programs and forms that set it, and tells both changes.
TEST(SpinBoxProperties, ClassicColorsIsTheClassicLookUnderItsEarlierName) {
    Tavik::SpinBox spin;
    EXPECT_FALSE(PropertyOf(spin, "classicColors").isDesignable());
    // Two spies are needed because the older name has a NOTIFY signal of its own, which has to be
    // emitted along with the look's.
    QSignalSpy looks(&spin, &Tavik::SpinBox::classicLookChanged);
    QSignalSpy colours(&spin, &Tavik::SpinBox::classicColorsChanged);
    spin.setProperty("classicColors", true);
    EXPECT_TRUE(spin.classicLook());
    EXPECT_EQ(looks.count(), 1);
    EXPECT_EQ(colours.count(), 1);
    // This time the write goes through the new name; the older signal must still come, bringing
    // its count from 1 to 2.
    spin.setClassicLook(false);
    EXPECT_FALSE(spin.classicColors());
    EXPECT_EQ(colours.count(), 2);
}

// Most defaults are compared with a live QDoubleSpinBox, so they follow the Qt the test is built
// with. Those it has no counterpart for, or from which the widget departs, such as the alignment,
// are written out as constants.
TEST(SpinBoxProperties, DefaultsAreQDoubleSpinBoxs) {
    Tavik::SpinBox spin;
    QDoubleSpinBox peer;
    EXPECT_EQ(spin.value(), peer.value());
    EXPECT_EQ(spin.minimum(), peer.minimum());
    EXPECT_EQ(spin.maximum(), peer.maximum());
    EXPECT_EQ(spin.decimals(), peer.decimals());
    EXPECT_EQ(spin.increment(), peer.singleStep());
    EXPECT_EQ(spin.activeDigit(), 0);
    EXPECT_EQ(spin.thousandSeparator(), QChar());
    EXPECT_TRUE(spin.isEditorEnabled());
    EXPECT_TRUE(spin.trackSpin());
    EXPECT_EQ(spin.text(), "0.00");
    EXPECT_EQ(spin.hasFrame(), peer.hasFrame());
    EXPECT_FALSE(spin.classicLook()) << "the style's look";
    EXPECT_EQ(spin.alignment(), Qt::AlignRight | Qt::AlignVCenter) << "numbers are right-aligned, unlike Qt's default";
}

struct WriteRow {
    const char* name;  // what the row shows
    const char* property;
    QVariant written;
    // Differs from what was written where the setter holds the value in range: 150.0 is written
    // and 99.99 is read.
    QVariant read;  // what the property holds afterwards
};

TAVIK_PRINTS_ITS_NAME(WriteRow)

class SpinBoxPropertyWrites : public testing::TestWithParam<WriteRow> {
protected:
    // Every report becomes a failure of its own with its text. This covers the clamped rows too:
    // bringing a value into range must happen without a report.
    void TearDown() override {
        for (const std::string& report : TakeLibraryReports()) ADD_FAILURE() << "unexpected report: " << report;
    }
};

// Each row gets a fresh widget, so its write is made against the defaults and has to be a real
// change from them; a row that wrote a default would see no signal and fail.
TEST_P(SpinBoxPropertyWrites, HoldTheValueAndNotifyOnce) {
    const WriteRow& row = GetParam();
    Tavik::SpinBox spin;
    const QMetaProperty p = PropertyOf(spin, row.property);
    QSignalSpy notified(&spin, p.notifySignal());
    // True means that the property exists and took a value of this type, not that the value was
    // kept as given: a clamped write returns true as well. The next line checks what was really
    // stored.
    ASSERT_TRUE(spin.setProperty(row.property, row.written));
    EXPECT_EQ(spin.property(row.property), row.read);
    EXPECT_EQ(notified.count(), 1);
    // The argument is looked at only after exactly one emission, as first() on an empty spy is not
    // allowed, and only for signals that carry one. It must be the value held, not the one asked
    // for: 99.99, not 150.
    if (notified.count() == 1 && !notified.first().isEmpty()) {
        EXPECT_EQ(notified.first().first(), row.read);
    }
    // Writes back what the property now holds, so nothing can change. The spy still counts the
    // first write, hence 1 and not 0.
    ASSERT_TRUE(spin.setProperty(row.property, spin.property(row.property)));
    EXPECT_EQ(notified.count(), 1) << "a write of the value it holds notifies nothing";
}

// The expected values follow from the defaults: a range of 0 to 99.99, two decimals and the units
// digit active. Active digits are powers of ten, so -7 is held at -2, the last decimal, while 6 is
// held at 2: 99.99 has its tens at 1, and one place further left is allowed.
INSTANTIATE_TEST_SUITE_P(Widget, SpinBoxPropertyWrites,
                         testing::Values(WriteRow{"value_within_the_range", "value", 12.5, 12.5},
                                         WriteRow{"value_above_the_maximum_is_clamped", "value", 150.0, 99.99},
                                         WriteRow{"maximum", "maximum", 10000.0, 10000.0},
                                         WriteRow{"minimum", "minimum", -50.0, -50.0},
                                         WriteRow{"decimals", "decimals", 5, 5},
                                         WriteRow{"decimals_above_18_are_18", "decimals", 25, 18},
                                         WriteRow{"increment_a_power_of_ten", "increment", 0.01, 0.01},
                                         WriteRow{"increment_kept_as_given", "increment", 2.5, 2.5},
                                         WriteRow{"active_digit_the_hundredths", "activeDigit", -2, -2},
                                         WriteRow{"active_digit_held_within_the_decimals", "activeDigit", -7, -2},
                                         WriteRow{"active_digit_held_one_left_of_the_limits", "activeDigit", 6, 2},
                                         WriteRow{"separator_a_comma", "thousandSeparator", QChar(u','), QChar(u',')},
                                         WriteRow{"separator_a_blank", "thousandSeparator", QChar(u' '), QChar(u' ')},
                                         WriteRow{"editor_off", "editorEnabled", false, false},
                                         WriteRow{"track_spin_off", "trackSpin", false, false}),
                         RowName());

// The increment is kept as given, and the active digit goes to the place of its leading figure:
// 0.05 lies in the hundredths, so the digit moves from 0 to -2. It goes there in one move, with
// one signal and not one for each place passed.
TEST(SpinBoxProperties, AnIncrementMovesTheActiveDigitToItsSize) {
    Tavik::SpinBox spin;
    QSignalSpy digit(&spin, &Tavik::SpinBox::activeDigitChanged);
    spin.setIncrement(0.05);
    EXPECT_EQ(spin.increment(), 0.05);
    EXPECT_EQ(spin.activeDigit(), -2);
    ASSERT_EQ(digit.count(), 1);
    EXPECT_EQ(digit.first().first().toInt(), -2);
}

// Has no column for the value read afterwards, since a refused write must leave the property as it
// was.
struct RefusedRow {
    const char* name;
    const char* property;
    QVariant written;
};

TAVIK_PRINTS_ITS_NAME(RefusedRow)

class SpinBoxRefusedWrites : public testing::TestWithParam<RefusedRow> {};

TEST_P(SpinBoxRefusedWrites, ChangeNothingAndNotifyNothing) {
    const RefusedRow& row = GetParam();
    Tavik::SpinBox spin;
    // The value and the separator are moved off their defaults first, so that a refusal which
    // reset them to 0 or to none would be noticed. The spy is made after this and counts only the
    // refused write.
    spin.setValue(12.5);
    spin.setThousandSeparator(u',');
    const QVariant before = spin.property(row.property);
    QSignalSpy notified(&spin, PropertyOf(spin, row.property).notifySignal());
    // The result is not checked, because setProperty() tells whether the value could be passed to
    // the setter, not whether the setter accepted it.
    spin.setProperty(row.property, row.written);
    EXPECT_EQ(spin.property(row.property), before);
    EXPECT_EQ(notified.count(), 0);
    EXPECT_TRUE(TakeLibraryReports().empty()) << "refused without a message box";
}

// Infinity is refused, whereas a finite value beyond the range, such as 150, is clamped. A digit
// or a minus as separator could not be told from the number's own characters.
INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxRefusedWrites,
    testing::Values(RefusedRow{"value_not_a_number", "value", std::numeric_limits<double>::quiet_NaN()},
                    RefusedRow{"value_infinite", "value", std::numeric_limits<double>::infinity()},
                    RefusedRow{"maximum_infinite", "maximum", std::numeric_limits<double>::infinity()},
                    RefusedRow{"increment_not_a_number", "increment", std::numeric_limits<double>::quiet_NaN()},
                    RefusedRow{"separator_a_digit", "thousandSeparator", QChar(u'5')},
                    RefusedRow{"separator_a_minus", "thousandSeparator", QChar(u'-')},
                    RefusedRow{"separator_beyond_the_code_page", "thousandSeparator", QChar(u'\u4e00')}),
    RowName());

// With both limits at 0 a QDoubleSpinBox would hold the value at 0; here the same call lifts the
// range, so a value far outside the default one is kept whole.
TEST(SpinBoxProperties, EqualLimitsMeanNoLimit) {
    Tavik::SpinBox spin;
    spin.setRange(0, 0);
    spin.setValue(-1234567.5);
    EXPECT_EQ(spin.value(), -1234567.5);
    EXPECT_EQ(spin.text(), "-1234567.50");
}

TEST(SpinBoxProperties, TheTextIsTheValueAsShown) {
    Tavik::SpinBox spin;
    // The range has to be widened before the value is set: the default minimum is 0 and would
    // clamp -1234.5.
    spin.setRange(-10000, 10000);
    spin.setThousandSeparator(u',');
    spin.setValue(-1234.5);
    EXPECT_EQ(spin.text(), "-1,234.50");
    // The highest digit of 1,234.50 is the thousands, place 3, so place 4 lies just left of the
    // number. The limits of 10000 reach that place, so it is not held back.
    spin.setActiveDigit(4);  // left of the number: placeholder digits, which the text leaves out
    EXPECT_EQ(spin.text(), "-1,234.50");
}

}  // namespace
