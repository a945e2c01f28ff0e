// The two subjects of the Qt Quick benchmarks, configured alike: our QML SpinBox (Tavik.SpinBox)
// and Qt Quick Controls' SpinBox, each showing two decimals between -10,000 and 10,000 with group
// separators and stepping the last decimal. Qt's SpinBox holds integers: it holds hundredths and
// shows them through textFromValue, as Qt's documentation shows for decimals.
#pragma once

#include <QByteArray>
#include <QQmlApplicationEngine>
#include <memory>

class QQuickItem;
class QQuickWindow;

// The QML of one subject, as a delegate's body ("Tavik.SpinBox { ... }").
QByteArray SubjectQml(bool ours);

// A shown window on the offscreen platform holding `count` subjects in a Grid of 25 columns
// (a Repeater whose model is the window's property `subjects`).
struct TQuickScene {
    std::unique_ptr<QQmlApplicationEngine> Engine;
    QQuickWindow* Window = nullptr;

    QQuickItem* Subject(int index) const;
    void SetCount(int count);
    // Runs the loop until the window has rendered and shown a frame.
    void WaitForFrame();
};

std::unique_ptr<TQuickScene> MakeQuickScene(bool ours, int count);
