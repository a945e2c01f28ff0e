// The texts of Qt's spin boxes, checked on the widget and on the QDoubleSpinBox beside it:
// prefix and suffix around the value, cleanText without them, the special value text at the
// minimum until a step away, textChanged() before valueChanged(); and keyboard tracking off,
// with which typing changes the value once, when the editing ends.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "FormDialogFixture.h"
#include "RowName.h"

namespace {

using SpinBoxTexts = FormDialogTest;

// Both spin boxes, configured alike through their properties.
template <class F>
void ForBoth(Tavik::SpinBox* spin, QDoubleSpinBox* peer, F check) {
    {
        SCOPED_TRACE("Tavik::SpinBox");
        check(static_cast<QWidget*>(spin));
    }
    {
        SCOPED_TRACE("QDoubleSpinBox");
        check(static_cast<QWidget*>(peer));
    }
}

QString TextOf(QWidget* w) { return w->property("text").toString(); }

TEST_F(SpinBoxTexts, PrefixAndSuffixStandAroundTheValue) {
    ForBoth(spin, peer, [](QWidget* w) {
        w->setProperty("prefix", "$ ");
        w->setProperty("suffix", " kg");
        w->setProperty("value", 12.5);
        EXPECT_EQ(TextOf(w), "$ 12.50 kg");
        EXPECT_EQ(w->property("cleanText").toString(), "12.50");
        EXPECT_EQ(w->property("value").toDouble(), 12.5);
    });
}

TEST_F(SpinBoxTexts, TheSpecialValueTextStandsForTheMinimumUntilAStepAway) {
    ForBoth(spin, peer, [](QWidget* w) {
        w->setProperty("prefix", "$");
        w->setProperty("specialValueText", "Auto");
        EXPECT_EQ(TextOf(w), "Auto");
        QTest::keyClick(w, Qt::Key_Up);
        EXPECT_EQ(TextOf(w), "$1.00");
        QTest::keyClick(w, Qt::Key_Down);
        EXPECT_EQ(TextOf(w), "Auto");
    });
}

// Unlike QDoubleSpinBox's, whose cleanText is the special value text while it is shown.
TEST_F(SpinBoxTexts, CleanTextIsAlwaysTheNumber) {
    spin->setSpecialValueText("Auto");
    EXPECT_EQ(spin->text(), "Auto");
    EXPECT_EQ(spin->cleanText(), "0.00");
}

TEST_F(SpinBoxTexts, ATypedDigitShowsTheDigitsInPlaceOfTheSpecialValueText) {
    spin->setSpecialValueText("Auto");
    FocusSpin();
    Key(Qt::Key_0);
    EXPECT_EQ(spin->text(), "0.00") << "the value is still the minimum";
    Key(Qt::Key_Tab);
    EXPECT_EQ(spin->text(), "Auto");
}

TEST_F(SpinBoxTexts, TextChangedComesBeforeValueChangedWithTheText) {
    ForBoth(spin, peer, [](QWidget* w) {
        w->setProperty("suffix", "%");
        std::vector<std::string> log;
        auto* ours = qobject_cast<Tavik::SpinBox*>(w);
        const auto text = [&](const QString& t) { log.push_back("text " + t.toStdString()); };
        const auto value = [&](double v) { log.push_back("value " + std::to_string(int(v))); };
        QMetaObject::Connection a, b;
        if (ours) {
            a = QObject::connect(ours, &Tavik::SpinBox::textChanged, text);
            b = QObject::connect(ours, &Tavik::SpinBox::valueChanged, value);
        } else {
            auto* peer = static_cast<QDoubleSpinBox*>(w);
            a = QObject::connect(peer, &QDoubleSpinBox::textChanged, text);
            b = QObject::connect(peer, &QDoubleSpinBox::valueChanged, value);
        }
        w->setProperty("value", 42);
        QTest::keyClick(w, Qt::Key_Up);
        EXPECT_EQ(log, (std::vector<std::string>{"text 42.00%", "value 42", "text 43.00%", "value 43"}));
        QObject::disconnect(a);
        QObject::disconnect(b);
    });
}

// The widget's text property notifies every change of the text, the prefix's too (Qt's has no
// notify signal and emits textChanged() only with the value).
TEST_F(SpinBoxTexts, TextChangedTellsAPropertyThatChangesTheText) {
    QSignalSpy texts(spin, &Tavik::SpinBox::textChanged);
    spin->setPrefix("$");
    spin->setDecimals(3);
    spin->setPrefix("$");
    ASSERT_EQ(texts.count(), 2);
    EXPECT_EQ(texts.at(1).first().toString(), "$0.000");
}

TEST_F(SpinBoxTexts, APrefixBeyondTheCodePageShowsQuestionMarksWithAWarning) {
    spin->setPrefix(QString::fromUtf8("\u4e00 "));
    EXPECT_EQ(spin->prefix(), QString::fromUtf8("\u4e00 ")) << "kept as given";
    EXPECT_EQ(spin->text(), "? 0.00");
}

struct TrackingRow {
    const char* name;
    Qt::Key ending;  // Return, or Tab for the focus leaving
};

TAVIK_PRINTS_ITS_NAME(TrackingRow)

struct Subject {
    const char* name;
    bool ours;  // else the QDoubleSpinBox, Qt's reference
};

TAVIK_PRINTS_ITS_NAME(Subject)

class KeyboardTrackingOff : public FormDialogTest,
                            public testing::WithParamInterface<std::tuple<TrackingRow, Subject>> {};

// Typing changes the value once, where the editing ends, as it does on QDoubleSpinBox (whose
// typing replaces its selected text, where ours overwrites the active digit).
TEST_P(KeyboardTrackingOff, TypingChangesTheValueOnceWhenTheEditingEnds) {
    const auto& [row, subject] = GetParam();
    QWidget* w = subject.ours ? static_cast<QWidget*>(spin) : static_cast<QWidget*>(peer);
    w->setProperty("keyboardTracking", false);
    w->setProperty("value", 12.5);
    std::vector<std::string> log;
    const auto value = [&](double v) { log.push_back("value " + QString::number(v).toStdString()); };
    const auto finished = [&] { log.push_back("finished"); };
    if (subject.ours) {
        QObject::connect(spin, &Tavik::SpinBox::valueChanged, value);
        QObject::connect(spin, &Tavik::SpinBox::editingFinished, finished);
        FocusSpin();
    } else {
        QObject::connect(peer, &QDoubleSpinBox::valueChanged, value);
        QObject::connect(peer, &QDoubleSpinBox::editingFinished, finished);
        Key(Qt::Key_Tab);  // from the name, which selects the whole text
    }
    Key(Qt::Key_5);
    Key(Qt::Key_4);
    EXPECT_TRUE(log.empty()) << "nothing while typing";
    if (subject.ours) {
        EXPECT_EQ(spin->value(), 15.4) << "the value is the text's: 5 over the units, 4 over the tenths";
    }
    Key(row.ending);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], subject.ours ? "value 15.4" : "value 54");
    EXPECT_EQ(log[1], "finished");
}

INSTANTIATE_TEST_SUITE_P(Endings, KeyboardTrackingOff,
                         testing::Combine(testing::Values(TrackingRow{"at_return", Qt::Key_Return},
                                                          TrackingRow{"when_the_focus_leaves", Qt::Key_Tab}),
                                          testing::Values(Subject{"ours", true}, Subject{"qts", false})),
                         RowName());

}  // namespace
