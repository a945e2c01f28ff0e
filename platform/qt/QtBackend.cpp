// The backend over Qt Widgets: the application object of Qt, windows, fonts, timers, the
// message box and the loop. A Qt Quick program runs it on a plain QGuiApplication: there no
// widget may be made, so the message box goes to Qt's log and menus do not open.
#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimerEvent>
#include <cerrno>

#include "Backend.h"
#include "Dispatch.h"
#include "Exceptions.h"
#include "TApplication.h"
#include "QtAccessibility.h"
#include "QtFonts.h"
#include "QtGuiThread.h"
#include "QtText.h"
#include "QtMemo.h"
#include "QtRootWidget.h"
#include "QtTopLevel.h"

bool ReadX11KeyboardRepeat(TKeyboardRepeatRate& repeat);

namespace {

// Widgets need a QApplication; a QGuiApplication alone has none.
bool WidgetsAvailable() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void NeedWidgets(const char* what) {
    if (!WidgetsAvailable())
        throw EInvalidOperation(std::string(what) + " needs a QApplication, not a QGuiApplication");
}

// Delivers the ticks of the library's timers. They are precise: Qt's default coarse timers may
// come 5 % early or late, and a spin button's first repeat must come after the keyboard's
// delay, not anywhere around it. Only a held spin button's timer runs, and only while it is
// held.
class TTimerHost : public QObject {
public:
    uintptr_t Start(TTimer* timer, unsigned ms) {
        const int id = startTimer(int(ms), Qt::PreciseTimer);
        if (id == 0) return 0;
        FTimers.insert(id, timer);
        return uintptr_t(id);
    }
    void Stop(uintptr_t id) {
        killTimer(int(id));
        FTimers.remove(int(id));
    }

protected:
    void timerEvent(QTimerEvent* e) override {
        // An id no longer in the table gives null, and the tick is dropped.
        TTimer* timer = FTimers.value(e->timerId(), nullptr);
        if (timer) DeliverTimer(timer);
    }

private:
    QHash<int, TTimer*> FTimers;
};

class TQtBackend : public IBackend {
public:
    TQtBackend() {
        RequireGuiThread("TApplication::Initialize");
        if (!QCoreApplication::instance()) {
            // The program's main() hands its command line to nobody: Qt sees only the program's
            // own name, its argv[0], for the window class and the accessible application.
            static int argc = 1;
            static char* argv[] = {program_invocation_name, nullptr};
            FOwnApp = new QApplication(argc, argv);
            FOwnApp->setQuitOnLastWindowClosed(false);
        }
        FTimers = new TTimerHost;
        InstallQtAccessibility();
    }

    ~TQtBackend() override {
        RemoveQtAccessibility();
        ReleaseQtFonts();
        delete FTimers;
        delete FOwnApp;
    }

    std::unique_ptr<ITopLevelPeer> CreateTopLevel(TWinControl* root, const TRect& bounds) override {
        RequireGuiThread("TForm");
        NeedWidgets("A window of its own");
        // A program that titles itself is named so before its windows are shown; the program of
        // a QApplication of its own names it itself.
        if (FOwnApp && !Application->Title.empty()) QCoreApplication::setApplicationName(ToQString(Application->Title));
        auto* widget = new TQtRootWidget;
        widget->setWindowFlags(Qt::Window);
        std::unique_ptr<ITopLevelPeer> peer = CreateQtTopLevel(widget, root, true);
        peer->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        return peer;
    }

    std::unique_ptr<IMemoPeer> CreateMemo(TWinControl* memo, ITopLevelPeer& topLevel) override {
        NeedWidgets("A memo");
        return CreateQtMemo(memo, topLevel);
    }

    bool ReadKeyboardRepeat(TKeyboardRepeatRate& repeat) const override { return ReadX11KeyboardRepeat(repeat); }

    std::unique_ptr<IFontPeer> CreateFont(const TFontRequest& request, TFontMetrics& metrics) override {
        return CreateQtFont(request, metrics);
    }

    uintptr_t StartTimer(TTimer* timer, unsigned intervalMs) override { return FTimers->Start(timer, intervalMs); }
    void StopTimer(uintptr_t id) override { FTimers->Stop(id); }

    void ShowMessageBox(const std::string& caption, const std::string& text, TMessageBoxIcon icon) override {
        if (!WidgetsAvailable()) {
            // A Qt Quick program: the report goes where Qt's own warnings go, and the loop goes on.
            const QString message = caption.empty() ? ToQString(text) : ToQString(caption + ": " + text);
            if (icon == TMessageBoxIcon::Stop)
                qCritical().noquote() << message;
            else
                qWarning().noquote() << message;
            return;
        }
        QMessageBox::Icon qicon = QMessageBox::NoIcon;
        switch (icon) {
            case TMessageBoxIcon::Information: qicon = QMessageBox::Information; break;
            case TMessageBoxIcon::Warning: qicon = QMessageBox::Warning; break;
            case TMessageBoxIcon::Stop: qicon = QMessageBox::Critical; break;
            case TMessageBoxIcon::None: break;
        }
        const QPointer<QWidget> owner = QApplication::activeWindow();
        QMessageBox box(qicon, ToQString(caption), ToQString(text), QMessageBox::Ok, owner);
        box.exec();
        // The owner takes the activation back when the box ends: with no window manager to hand it
        // over, the keyboard focus would stay nowhere.
        if (owner) owner->activateWindow();
    }

    void RunMessageLoop() override { QApplication::exec(); }
    void QuitMessageLoop() override { QCoreApplication::quit(); }

    // Handles what is pending and returns without waiting for further input.
    void ProcessMessages() override {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    // The queued connection makes the callback run from a later turn of the event loop, never
    // inside this call, even when the caller is on the same thread.
    void PostIdle(std::function<void()> callback) override {
        QMetaObject::invokeMethod(
            qApp, [callback = std::move(callback)] { RunGuarded(callback); }, Qt::QueuedConnection);
    }

    TRect ScreenRect() const override {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        // QRect's right() and bottom() name the last pixel inside, while the result ends one past
        // it: a screen 1024 wide from 0 has right() 1023 and gives 1024.
        return Rect(g.left(), g.top(), g.right() + 1, g.bottom() + 1);
    }

    unsigned DoubleClickTime() const override { return unsigned(QApplication::doubleClickInterval()); }

    void AccessibleChanged(const TWinControl& control, TAccessibleChange change) override {
        NotifyQtAccessibility(control, change);
    }

    std::string ClipboardText() const override {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        // Without a clipboard the result is empty, just as for one that holds no text.
        return clipboard ? FromQString(clipboard->text()) : std::string();
    }

    void SetClipboardText(const std::string& text) override {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(ToQString(text));
    }

    void Beep() override { QApplication::beep(); }

    int TrackPopupMenu(const std::vector<std::string>& items, int screenX, int screenY) override {
        if (!WidgetsAvailable()) return -1;
        QMenu menu;
        for (const std::string& item : items) menu.addAction(ToQString(item));
        QAction* chosen = menu.exec(QPoint(screenX, screenY));
        return chosen ? int(menu.actions().indexOf(chosen)) : -1;
    }

private:
    QApplication* FOwnApp = nullptr;
    TTimerHost* FTimers = nullptr;
};

}  // namespace

// The caller owns the backend and must keep it until the windows made through it are gone, since
// its destructor may delete the application object they need.
std::unique_ptr<IBackend> CreateToolkitBackend() { return std::make_unique<TQtBackend>(); }
