/*
 * Starts, drives and stops the platform. The window functions also work under a plain
 * QApplication, since DrainEvents picks its calls by whether Application is initialized.
 */
#include "BenchPlatform.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "TApplication.h"
#include "TForm.h"

void StartPlatform() {
    // The 0 keeps a platform already set in the environment. Qt reads the variable as it starts,
    // so this comes before Initialize.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application->Initialize();
    Application->Title = "TavikBench";
    // A benchmark never blocks on a box: the report goes to the error stream.
    Application->ExceptionPresenter = [](const std::string&, const std::string& text) {
        std::fprintf(stderr, "exception report: %s\n", text.c_str());
    };
}

void StopPlatform() { Application->Shutdown(); }

void DrainEvents() {
    // Handling one event can post others, so one round could leave work queued.
    for (int i = 0; i < 3; ++i) {
        if (Application->Initialized()) {
            Application->ProcessMessages();
        } else {  // a peer's program, without the class library
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
}

void ShowAndActivate(QWidget& window) {
    window.show();
    // Goes on without an error after 100 rounds, so a caller that needs the focus checks it
    // itself.
    for (int i = 0; i < 100 && QApplication::activeWindow() != &window; ++i) {
        window.activateWindow();
        QApplication::processEvents();
    }
    DrainEvents();
}

void ShowAndActivate(TForm& form) {
    form.Show();
    ShowAndActivate(*static_cast<QWidget*>(form.Peer()->NativeHandle()));
}
