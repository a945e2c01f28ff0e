// Uses the installed package as a program of its own would: starts the library on its own
// QApplication, hosts a spin edit in a Qt layout, steps it with a key and the wheel, and checks
// what OnChange reported. Exits 0 when all holds.
#include <QApplication>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstdio>

#include "TApplication.h"
#include "TTavikSpinEdit.h"
#include "qt/TControlHost.h"

namespace {

int failures = 0;

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "consumer: %s\n", what);
        ++failures;
    }
}

// The one widget of the top-level window that shows a control: Qt's input for it goes there.
QWidget* WindowOf(TWinControl* control) { return static_cast<QWidget*>(control->TopWindow()->Peer()->NativeHandle()); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* host = new TControlHost;
        layout->addWidget(host);
        auto* spin = new TTavikSpinEdit(host->Root());
        spin->SetParent(host->Root());
        spin->SetDecimals(2);
        spin->SetMinValue(0);
        spin->SetMaxValue(100);
        spin->SetValue(1.5);
        double reported = 0;
        int changes = 0;
        spin->OnChange = [&](TObject*) {
            reported = spin->Value();
            ++changes;
        };
        window.show();
        window.activateWindow();
        for (int i = 0; i < 50 && QApplication::activeWindow() != &window; ++i) QApplication::processEvents();

        spin->StepUp(spin);
        Expect(spin->Value() == 2.5 && reported == 2.5, "StepUp did not add the increment");
        Expect(spin->Text() == "2.50", "the display text does not show the value");

        const QPointF over(spin->ClientOrigin().x + 5, spin->ClientOrigin().y + 5);
        QWheelEvent notch(over, over, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(WindowOf(spin), &notch);
        Expect(spin->Value() == 1.5 && changes == 2, "a wheel notch down did not step down once");
        Expect(host->sizeHint().width() > spin->Width(), "the host is not sized to its control");
    }
    Application->Shutdown();
    if (failures == 0) std::puts("consumer: the installed spin edit works");
    return failures == 0 ? 0 : 1;
}
