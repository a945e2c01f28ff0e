// Our Qt widget, Tavik::SpinBox, configured like the demo's first control and the peer (8
// decimals, -10000..10000, separator ",", step 0.001), alone in a window of its own; a step is
// its stepUp() slot, which draws the digits at once, as the control does.
#include <QWidget>
#include <Tavik/SpinBox>
#include <memory>
#include <stdexcept>

#include "BenchPlatform.h"
#include "PeerSpinBox.h"
#include "StepSubject.h"

namespace {

class TSpinBoxStep : public IStepSubject {
public:
    TSpinBoxStep() : window_(std::make_unique<QWidget>()) {
        window_->setFont(PeerFont(15));
        box_ = new Tavik::SpinBox(window_.get());
        box_->setRange(-10000, 10000);
        box_->setDecimals(8);
        box_->setThousandSeparator(u',');
        box_->setIncrement(0.001);
        box_->setGeometry(16, 16, 148, box_->sizeHint().height());
        window_->resize(180, 56);
    }

    void Activate() override {
        ShowAndActivate(*window_);
        box_->setFocus();
        DrainEvents();
        if (!box_->hasFocus()) throw std::runtime_error("the spin box did not take the focus");
    }

    void Step() override {
        if (box_->value() > 9000)
            box_->setValue(0);
        else
            box_->stepUp();
    }

    int TextLength() const override { return int(box_->text().size()); }

private:
    std::unique_ptr<QWidget> window_;
    Tavik::SpinBox* box_;
};

}  // namespace

std::unique_ptr<IStepSubject> MakeSpinBoxStep() { return std::make_unique<TSpinBoxStep>(); }
