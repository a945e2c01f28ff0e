// What an input method commits to the focused QML SpinBox is typed, character by character, as it
// is into the widget: sent to the window, as the platform's input context sends it, and handed on
// by Qt Quick to the item with the active focus. What the input method asks is answered as a
// number field answers it, and not at all while the item is read-only.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "QuickScene.h"
#include "RowName.h"

namespace {

constexpr const char* kScene = R"(
import QtQuick
import Tavik as Tavik
Window {
    width: 300; height: 80; visible: true
    Tavik.SpinBox {
        objectName: "amount"
        width: implicitWidth; height: implicitHeight
        from: -1000; to: 1000; value: 12.34
        focus: true
    }
}
)";

class QuickSpinBoxInputMethod : public testing::Test {
protected:
    void SetUp() override {
        FWindow = LoadQuickScene(FEngine, kScene);
        ASSERT_TRUE(FWindow);
        FWindow->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FWindow));
        FSpin = FWindow->findChild<QQuickItem*>("amount");
        ASSERT_TRUE(FSpin && FSpin->hasActiveFocus());
    }

    void Commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(FWindow, &event);
    }

    QVariant Ask(Qt::InputMethodQuery query) {
        QObject* focus = QGuiApplication::focusObject();
        if (!focus) return QVariant();
        QInputMethodQueryEvent event(query);
        QCoreApplication::sendEvent(focus, &event);
        return event.value(query);
    }

    QQmlApplicationEngine FEngine;
    QQuickWindow* FWindow = nullptr;
    QQuickItem* FSpin = nullptr;
};

struct CommitRow {
    const char* name;
    const char16_t* commit;
    double value;  // from 12.34 with the active digit at the units
    int modified;
};

TAVIK_PRINTS_ITS_NAME(CommitRow)

class QuickSpinBoxCommit : public QuickSpinBoxInputMethod, public testing::WithParamInterface<CommitRow> {};

TEST_P(QuickSpinBoxCommit, IsTypedIntoTheItem) {
    const CommitRow& row = GetParam();
    QSignalSpy modified(FSpin, SIGNAL(valueModified()));
    Commit(QString::fromUtf16(row.commit));
    EXPECT_EQ(FSpin->property("value").toDouble(), row.value);
    EXPECT_EQ(modified.count(), row.modified) << "the user's change";
}

INSTANTIATE_TEST_SUITE_P(Item, QuickSpinBoxCommit,
                         testing::Values(CommitRow{"one_digit", u"7", 17.34, 1},
                                         CommitRow{"digits_in_turn", u"79", 17.94, 2},
                                         CommitRow{"beyond_the_code_page_passed_over", u"\u4e007", 17.34, 1},
                                         CommitRow{"the_sign", u"-", -12.34, 1}),
                         RowName());

TEST_F(QuickSpinBoxInputMethod, IsToldOfANumberField) {
    EXPECT_TRUE(FSpin->flags() & QQuickItem::ItemAcceptsInputMethod);
    EXPECT_TRUE(Ask(Qt::ImEnabled).toBool());
    EXPECT_TRUE(Ask(Qt::ImHints).toInt() & Qt::ImhFormattedNumbersOnly);
    EXPECT_FALSE(Ask(Qt::ImCursorRectangle).toRectF().isEmpty());
}

TEST_F(QuickSpinBoxInputMethod, CommitsNothingWhileReadOnly) {
    FSpin->setProperty("readOnly", true);
    EXPECT_FALSE(Ask(Qt::ImEnabled).toBool());
    Commit("7");
    EXPECT_EQ(FSpin->property("value").toDouble(), 12.34);
}

}  // namespace
