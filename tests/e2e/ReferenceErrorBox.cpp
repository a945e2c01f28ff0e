/*
 * Runs the form's failing handler and records the modal box that reports the error. The recording
 * is queued before the handler starts, because RunGuarded returns only after the box is closed.
 * The application's title and presenter are replaced for that time and then put back.
 */
#include "ReferenceErrorBox.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "Dispatch.h"
#include "Frmdemo.h"
#include "TApplication.h"

TReferenceErrorBox RenderErrorReport(TDemoForm& form) {
    TReferenceErrorBox reference;
    const std::string title = Application->Title;
    auto presenter = std::move(Application->ExceptionPresenter);
    Application->Title = "TavikDemo";
    // With the presenter cleared, the application's own box opens.
    Application->ExceptionPresenter = nullptr;
    // The box is modal: it is photographed and closed from inside its own loop.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // With no modal box the result keeps its defaults: an empty picture and zero coordinates.
        if (!box) return;
        // This format stores a pixel as one 32-bit 0xffRRGGBB value, so a scan line can be read as
        // uint32_t.
        const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        reference.Picture = TImage(shot.width(), shot.height());
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                reference.Picture.At(x, y) = reinterpret_cast<const uint32_t*>(shot.constScanLine(y))[x] | 0xFF000000;
        if (auto* ok = box->findChild<QPushButton*>()) {
            const QPoint c = ok->mapTo(box, ok->rect().center());
            reference.OkCentreX = c.x();
            reference.OkCentreY = c.y();
            reference.ButtonRowTop = ok->mapTo(box, QPoint(0, 0)).y();
        }
        // Ends the box's loop; without it RunGuarded would not return.
        box->close();
    });
    RunGuarded([&] { form.FormDblClick(&form); });
    Application->ExceptionPresenter = std::move(presenter);
    Application->Title = title;
    return reference;
}
