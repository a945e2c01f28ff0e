// The library's backend in a QML program, on a plain QGuiApplication: what would need a widget
// (the exception report's message box, a menu, a window or a memo of the library's own) does not
// make one, which would abort the program ("Cannot create a QWidget without QApplication").
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <string>
#include <vector>

#include "Backend.h"
#include "Exceptions.h"
#include "TApplication.h"
#include "TForm.h"

namespace {

struct TLogged {
    QtMsgType Type;
    std::string Text;
};

std::vector<TLogged>& Logged() {
    static std::vector<TLogged> logged;
    return logged;
}

void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    Logged().push_back({type, text.toStdString()});
}

class GuiApplicationBackend : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr) << "a QGuiApplication alone";
        Application->Initialize();
        Application->Title = "QmlProgram";
        Logged().clear();
        FPrevious = qInstallMessageHandler(Record);
    }
    void TearDown() override {
        qInstallMessageHandler(FPrevious);
        Application->Title.clear();
        Application->Shutdown();
    }

    QtMessageHandler FPrevious = nullptr;
};

TEST_F(GuiApplicationBackend, TheExceptionReportGoesToQtsLog) {
    Application->HandleException(ERangeError("Invalid thousand separator"));
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged()[0].Type, QtCriticalMsg);
    EXPECT_EQ(Logged()[0].Text, "QmlProgram: Invalid thousand separator.");
}

TEST_F(GuiApplicationBackend, AMenuDoesNotOpen) { EXPECT_EQ(Backend().TrackPopupMenu({"Copy", "Paste"}, 10, 10), -1); }

TEST_F(GuiApplicationBackend, AWindowOfItsOwnRaisesAClearError) {
    auto* form = new TForm(nullptr);
    EXPECT_THROW(form->HandleNeeded(), EInvalidOperation);
    delete form;
}

}  // namespace
