// What lies behind a Tavik::SpinBox: the host widget in which the library composes one
// TTavikSpinEdit under a toolkit's spin-box rules, the control's events turned into the widget's
// signals, the input sent to the widget delivered to the control, and the face model it shares
// with the QML item (the value rules, the number form, the values a form asks for before the
// widget is first shown).
#pragma once

#include <QChar>
#include <QRect>
#include <QString>
#include <QSize>
#include <QStyle>
#include <functional>
#include <memory>
#include <optional>

#include "Messages.h"
#include "SpinBoxFaceModel.h"
#include "qt/LibrarySession.h"
#include "qt/QtGrabWatch.h"
#include "qt/QtAccessibility.h"

class QKeyEvent;
class QStyleOptionSpinBox;
class QWheelEvent;
class TSpinBoxHost;
class TTavikSpinEdit;

namespace Tavik {

class SpinBox;

class SpinBoxPrivate : public TLibraryUser, public IQtAccessibleFace {
public:
    explicit SpinBoxPrivate(SpinBox* box);
    ~SpinBoxPrivate();

    // What assistive technology reads and does goes through the widget's own API: its text(),
    // with the caret at the active digit, setValue(), stepUp(), stepDown() and setActiveDigit().
    QString AccessibleText(int& caret) const override;
    void SetAccessibleValue(double value) override;
    void StepAccessible(bool up) override;
    void SetAccessibleCaret(int index) override;

    // The library stops while the widget lives on: the control goes, the widget shows nothing.
    void LeaveLibrary() override;

    // Runs f on the control as one delivery of the library; an error is logged, never shown in
    // a box. Nothing once the library has stopped.
    void Run(const std::function<void(TTavikSpinEdit&)>& f) const;

    // The active digit's and the marks' colours: the palette's roles, or the classic fixed ones.
    void ApplyColours();

    // The look: the style's (the host on the style's edit field, the control without frame or
    // buttons of its own, aligned as asked) or the classic one (the host over the widget, the
    // control in its own frame with its own buttons).
    void ApplyLook();
    // The host on the edit field of the style's spin box, or over all of the widget.
    void PlaceHost();
    QRect EditField() const;
    // The field in the colour the style paints under it for the widget's state (a style sheet's
    // :focus or :hover background too), else the palette's Base.
    void FollowFieldColour(const QStyleOptionSpinBox& option);
    // Repaints what the style draws around the field, or only its buttons (the field is the
    // control's, which draws itself).
    void UpdateFrame();
    void UpdateButtons();
    // The buttons are repainted when the ways a step can go are no longer the ones they show.
    void FollowStepsEnabled();
    // The style's sub-control under a point of the widget, as a QAbstractSpinBox hit-tests it.
    QStyle::SubControl SubControlAt(const QPoint& at) const;
    // The sub-control under the pointer (none once it has left), redrawn as the style draws it.
    void FollowHover(const QPoint& at, bool inside);
    QRect SubControlRect(QStyle::SubControl control) const;

    // Runs f on the control as the library's own input is run: an error cancels a press that
    // holds the mouse, as it does for the library's windows.
    void Deliver(const std::function<void(TTavikSpinEdit&)>& f) const;

    // The style's step modifier (SH_SpinBox_StepModifier) for the control's steps.
    void ApplyStepModifier();

    // Runs a change of the number form, then tells what it changed: the text, the point, the
    // separator and the size hint. False (nothing told) when the model refused it.
    bool ChangeNumberForm(const std::function<bool(TSpinBoxFaceModel&)>& change);

    // Emits textChanged() if the text is no longer the one last told.
    void TellText();

    // Input sent to the widget, delivered to the control whether it has the focus or not.
    TDelivery DeliverKey(const QKeyEvent* event, bool press);
    bool DeliverWheel(const QWheelEvent* event);
    void DeliverTyped(const QString& text);

    // A change that may change the size hint: the layout is asked for a new size only when it
    // does, and only once the widget has given a hint that a layout may hold.
    void HintMayHaveChanged();
    std::optional<QSize> FGivenHint;

    // The control; null once the library has stopped.
    TTavikSpinEdit* FSpin = nullptr;
    // The rules the widget shares with the QML item, over the control: QAbstractSpinBox wraps a
    // value set beyond one limit.
    TSpinBoxFaceModel FModel{{"Tavik::SpinBox", true}};
    TSpinBoxHost* FHost = nullptr;
    bool FClassicLook = false;
    bool FFrame = true;
    Qt::Alignment FAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // The style's sub-control under the pointer, as the style draws it hovered.
    QStyle::SubControl FHover = QStyle::SC_None;
    // Qt's grab of a press on the style's buttons: lost, the press ends as one off the button.
    std::unique_ptr<TQtGrabWatch> FGrab;
    QRgb FFieldColour = 0;   // 0: the control's own clWindow
    int FPaintedSteps = -1;  // the StepEnabled the buttons were last drawn with
    // What the field's colour was last read for: the drawn state, palette, size and style.
    struct TFieldKey {
        int state = -1;
        qint64 palette = 0;
        QSize size;
        const QStyle* style = nullptr;
        bool operator==(const TFieldKey&) const = default;
    } FFieldKey;
    // The widget is being destroyed: it emits nothing.
    bool FDestroying = false;

private:
    void Wire();
    void IncrementSet();
    // Lets go of the host: at once, or (during a delivery, which may be the host's own) once
    // the delivery is over.
    void ReleaseHost();

    SpinBox* FBox;
    int FShownExponent = 0;  // the active digit that activeDigitChanged() last told
    QString FToldText;       // the text that textChanged() last told
};

}  // namespace Tavik
