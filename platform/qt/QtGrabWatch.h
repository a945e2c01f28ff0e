// While a mouse button pressed on a widget is held, Qt keeps the pointer's input there, and the
// release is what ends the press. It may never come: a modal window that blocks the widget's
// window takes it, and so do a popup and a grab taken elsewhere. The watch tells when Qt has
// taken the mouse away so.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class TQtGrabWatch : public QObject {
public:
    // `lost` is called once per held press that Qt takes away; the watch is then no longer held.
    TQtGrabWatch(QWidget* owner, std::function<void()> lost);
    ~TQtGrabWatch() override;

    // A press on the owner began (true) or ended (false).
    void SetHeld(bool held);
    bool Held() const { return FHeld; }
    // Qt took the mouse away (the owner was hidden, say): the press is lost.
    void Lose();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* FOwner;
    std::function<void()> FLost;
    bool FHeld = false;
};
