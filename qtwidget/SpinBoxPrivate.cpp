#include "SpinBoxPrivate.h"

#include <utility>

#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QWheelEvent>

#include "TControlCanvas.h"
#include "Dispatch.h"
#include "InputMethod.h"
#include "LocaleCharacters.h"
#include "SpinBoxHost.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"
#include "qt/QtAccessibility.h"
#include "qt/QtGuiThread.h"
#include "qt/QtInput.h"

namespace Tavik {

namespace {

TShiftState ShiftOf(int modifier) {
    switch (modifier) {
        case Qt::ControlModifier: return ssCtrl;
        case Qt::ShiftModifier: return ssShift;
        case Qt::AltModifier: return ssAlt;
        default: return 0;  // none, or one the library's shift state has no flag for
    }
}

}  // namespace

SpinBoxPrivate::SpinBoxPrivate(SpinBox* box)
    : FBox(static_cast<SpinBox*>(InGuiThread(box, "Tavik::SpinBox"))), FLook(FBox, *this), FButtons(FBox, *this) {
    JoinLibrary(*this);
    FHost = new TSpinBoxHost(box);
    RunGuarded([this] {
        FSpin = new TTavikSpinEdit(FHost->Root());
        FSpin->SetParent(FHost->Root());
    });
    if (!FSpin) return;
    // A form sets the widget's properties in any order before its first show.
    FModel.Begin();
    FModel.SetLocale(box->locale());
    FModel.Attach(FSpin);
    SetQtAccessibleStandIn(*FSpin, box, this);
    FShownExponent = FSpin->ActiveExponent();
    ApplyStepModifier();
    Wire();
    FHost->SetControl(FSpin);
    FToldText = FModel.Text();
}

SpinBoxPrivate::~SpinBoxPrivate() {
    if (!FHost) return;  // the library has stopped already
    QuitLibrary(*this);
    LeaveLibrary();
}

void SpinBoxPrivate::LeaveLibrary() {
    if (FSpin) {
        SetQtAccessibleStandIn(*FSpin, nullptr);
        // The control goes with the host's root, and no signal comes of it on the way.
        FSpin->OnChange = nullptr;
        FSpin->OnSetIncrement = nullptr;
        FSpin->OnPasteRefused = nullptr;
        FSpin->OnDigitRefused = nullptr;
        FSpin->OnStepBy = nullptr;
        FSpin->OnStepsEnabled = nullptr;
        FSpin->OnSpinButtonChange = nullptr;
        FSpin = nullptr;
        FModel.Attach(nullptr);
    }
    ReleaseHost();
}

void SpinBoxPrivate::ReleaseHost() {
    TSpinBoxHost* host = std::exchange(FHost, nullptr);
    if (!host) return;
    // Deleting a host whose focus proxy has the focus would take the focus from the spin box on
    // the way, half destroyed: without the proxy the host has no focus to give up.
    host->setFocusProxy(nullptr);
    // A slot that deletes the widget runs inside a delivery to the control, whose frames are
    // still on the stack (the host's own event handling, say): they finish first.
    if (InDelivery())
        host->Orphan();
    else
        delete host;
}

QString SpinBoxPrivate::AccessibleText(int& caret) const {
    // text() is the control's ShownText(), prefix and suffix included: the caret's place in one is
    // its place in the other.
    caret = FSpin ? FSpin->ShownActiveIndex() : -1;
    return FBox->text();
}

void SpinBoxPrivate::SetAccessibleValue(double value) { FBox->setValue(value); }

void SpinBoxPrivate::StepAccessible(bool up) {
    if (up)
        FBox->stepUp();
    else
        FBox->stepDown();
}

void SpinBoxPrivate::SetAccessibleCaret(int index) {
    int16_t exponent = 0;
    if (FSpin && FSpin->ShownIndexExponent(index, exponent)) FBox->setActiveDigit(exponent);
}

void SpinBoxPrivate::ApplyStepModifier() {
    const TShiftState modifier = ShiftOf(FBox->style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, FBox));
    Run([=](TTavikSpinEdit& s) { s.SetStepModifier(modifier); });
}

bool SpinBoxPrivate::ChangeNumberForm(const std::function<bool(TSpinBoxFaceModel&)>& change) {
    const QChar oldPoint = FModel.DecimalPoint(), oldSeparator = FModel.ThousandSeparator();
    if (!change(FModel)) return false;
    const QPointer<SpinBox> box(FBox);
    const QChar point = FModel.DecimalPoint(), separator = FModel.ThousandSeparator();
    TellText();
    if (box && point != oldPoint) emit box->decimalPointChanged(point);
    if (box && separator != oldSeparator) emit box->thousandSeparatorChanged(separator);
    if (box && (point != oldPoint || separator != oldSeparator)) FLook.HintMayHaveChanged();
    return true;
}

void SpinBoxPrivate::TellText() {
    if (!FSpin || FDestroying) return;
    QString text = FModel.Text();
    if (text == FToldText) return;
    FToldText = text;
    emit FBox->textChanged(text);
}

void SpinBoxPrivate::Run(const std::function<void(TTavikSpinEdit&)>& f) const { FModel.Run(f); }

TDelivery SpinBoxPrivate::DeliverKey(const QKeyEvent* event, bool press) {
    TTavikSpinEdit* control = FSpin;
    if (!control) return TDelivery::NotUsed;
    // Asked before each message: a slot may delete the widget on the way.
    const QPointer<SpinBox> box(FBox);
    const auto target = [box, control]() -> TWinControl* {
        return box && box->d->FSpin == control ? control : nullptr;
    };
    return press ? DeliverKeyPress(event, target) : DeliverKeyRelease(event, target);
}

bool SpinBoxPrivate::DeliverWheel(const QWheelEvent* event) {
    if (!FSpin || !FHost) return false;
    // In the control's client coordinates, inside the host on the widget.
    const TPoint origin = FSpin->ClientOrigin();
    const QPoint p = event->position().toPoint() - FHost->pos() - QPoint(origin.x, origin.y);
    const int delta = event->angleDelta().y();
    TMessage m{WM_MOUSEWHEEL,
               MouseKeysOf(event->buttons(), event->modifiers()) | (uintptr_t(uint16_t(int16_t(delta))) << 16),
               PointToLParam(p.x(), p.y()), 0};
    DeliverMessage(FSpin, m);
    return m.Result != 0;
}

void SpinBoxPrivate::DeliverTyped(const QString& text) {
    TTavikSpinEdit* control = FSpin;
    const QPointer<SpinBox> box(FBox);
    DeliverTypedText(text,
                     [box, control]() -> TWinControl* { return box && box->d->FSpin == control ? control : nullptr; });
}

void SpinBoxPrivate::Deliver(const std::function<void(TTavikSpinEdit&)>& f) const {
    Run([&](TTavikSpinEdit& s) {
        try {
            f(s);
        } catch (...) {
            // As the library's report does first: a press that failed holds the mouse no more.
            s.CancelSpinButton();
            throw;
        }
    });
}

SpinBox::StepEnabled SpinBoxPrivate::StepsEnabled() const { return FBox->stepEnabled(); }

void SpinBoxPrivate::InitStyleOption(QStyleOptionSpinBox* option) const { FBox->initStyleOption(option); }

void SpinBoxPrivate::FollowChange(const QEvent& event) {
    switch (event.type()) {
        case QEvent::EnabledChange: {
            const bool enabled = FBox->isEnabled();
            Run([=](TTavikSpinEdit& s) { s.SetEnabled(enabled); });
            break;
        }
        case QEvent::LocaleChange: {
            const QLocale locale = FBox->locale();
            ChangeNumberForm([&](TSpinBoxFaceModel& m) {
                m.SetLocale(locale);
                return true;
            });
            break;
        }
        case QEvent::StyleChange:
            ApplyStepModifier();
            // A new style or style sheet may paint the field anew.
            FLook.Repolished();
            FLook.HintMayHaveChanged();
            break;
        case QEvent::FontChange: FLook.FontChanged(); break;
        case QEvent::PaletteChange: FLook.PaletteChanged(); break;
        case QEvent::LayoutDirectionChange: FLook.Apply(); break;
        case QEvent::ActivationChange:
            // As a QAbstractSpinBox's: a held button lets go when the window is left.
            if (!FBox->isActiveWindow()) Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
            break;
        default: break;
    }
}

void SpinBoxPrivate::KeyPress(QKeyEvent* event) {
    const QPointer<SpinBox> box(FBox);
    const bool used = DeliverKey(event, true) == TDelivery::Used;
    event->setAccepted(used);
    // Return is not the control's: it ends the editing and goes on to the dialog.
    if (box && !used && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) emit box->editingFinished();
}

// The control shows the focus itself; the style draws the focused frame around it.
void SpinBoxPrivate::FocusIn(QFocusEvent* event) {
    FLook.UpdateFrame();
    if (FHost) FHost->Forward(event);
}

void SpinBoxPrivate::FocusOut(QFocusEvent* event) {
    if (FDestroying) return;
    const QPointer<SpinBox> box(FBox);
    FLook.UpdateFrame();
    // The control's exit ends the typing: an owed valueChanged() comes first.
    if (FHost) FHost->Forward(event);
    if (!box) return;
    TellText();
    if (box) emit box->editingFinished();
}

void SpinBoxPrivate::Wire() {
    FSpin->OnChange = [this](TObject*) {
        FModel.NoteChange();
        const QPointer<SpinBox> box(FBox);
        const double value = FSpin->Value();
        // As QDoubleSpinBox: the text first, then the value.
        TellText();
        // The style draws a button that can no longer step disabled.
        if (box) FLook.FollowStepsEnabled();
        if (box) emit box->valueChanged(value);
    };
    FSpin->OnSpinButtonChange = [this](TObject*) { FButtons.HeldChanged(); };
    FSpin->OnSetIncrement = [this](TObject*) { IncrementSet(); };
    // The clipboard's text as Qt has it, beyond the library's code page too.
    FSpin->OnPasteRefused = [this](TObject*, const std::string&) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        emit FBox->pasteRefused(clipboard ? clipboard->text() : QString());
    };
    FSpin->OnDigitRefused = [this](TObject*, char digit) { emit FBox->digitRefused(CodePageCharacter(digit)); };
    // The input's steps go through the widget's virtual functions, which a subclass may take over.
    FSpin->OnStepBy = [this](TObject*, int steps) { FBox->stepBy(steps); };
    FSpin->OnStepsEnabled = [this](TObject*) {
        const SpinBox::StepEnabled enabled = FBox->stepEnabled();
        return TStepDirections((enabled & SpinBox::StepUpEnabled ? sdUp : sdNone) |
                               (enabled & SpinBox::StepDownEnabled ? sdDown : sdNone));
    };
}

void SpinBoxPrivate::IncrementSet() {
    FModel.NoteChange();
    // The control tells a new increment; the active digit may or may not have moved with it.
    const int exponent = FSpin->ActiveExponent();
    const double increment = FSpin->Increment();
    const QPointer<SpinBox> box(FBox);
    if (exponent != FShownExponent) {
        FShownExponent = exponent;
        emit box->activeDigitChanged(exponent);
        if (!box) return;
    }
    emit box->incrementChanged(increment);
}

}  // namespace Tavik
