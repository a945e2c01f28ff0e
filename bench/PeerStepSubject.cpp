// The peer: a QDoubleSpinBox alone in a window of its own.
#include <QDoubleSpinBox>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "BenchPlatform.h"
#include "PeerSpinBox.h"
#include "StepSubject.h"

namespace {

// The window owns the box as its child, so the plain pointer is never deleted here.
class TPeerStep : public IStepSubject {
public:
    TPeerStep(int decimals, double increment) : window_(std::make_unique<QWidget>()) {
        window_->setFont(PeerFont(15));
        box_ = new QDoubleSpinBox(window_.get());
        ConfigurePeerSpinBox(*box_, decimals, increment);
        // Asked for after the settings are in, since decimals and range decide the hint. Many
        // decimals can need more than 148 pixels, and the window grows with the box.
        const int width = std::max(148, box_->sizeHint().width());
        box_->setGeometry(16, 16, width, 23);
        window_->resize(width + 32, 56);
    }

    void Activate() override {
        ShowAndActivate(*window_);
        box_->setFocus();
        DrainEvents();
        // Stops the run rather than measure a box that is drawn without the focus.
        if (!box_->hasFocus()) throw std::runtime_error("the spin box did not take the focus");
    }

    // Starts again from 0 once the value is past 9000, so the box never sits at its limit of
    // 10000, where stepUp would change nothing.
    void Step() override {
        if (box_->value() > 9000)
            box_->setValue(0);
        else
            box_->stepUp();
        // A changed value only schedules an update; repaint draws at once, so the drawing falls
        // within the step being measured.
        box_->repaint();
    }

    int TextLength() const override { return int(box_->text().size()); }

private:
    std::unique_ptr<QWidget> window_;
    QDoubleSpinBox* box_;
};

}  // namespace

std::unique_ptr<IStepSubject> MakePeerStep(int decimals, double increment) {
    return std::make_unique<TPeerStep>(decimals, increment);
}
