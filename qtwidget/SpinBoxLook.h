// How a Tavik::SpinBox looks: as its style draws a spin box (CC_SpinBox with the option a
// QAbstractSpinBox in the same state fills), with the control on the style's edit field, or in
// the class library's classic look; its size hints, which the style makes from the font and the
// longer limit as it makes Qt's spin boxes'; its frame, the alignment of its digits, the style's
// sub-control under the pointer and the field's colour as the style paints it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QStyle>
#include <optional>

class QEvent;
class QHoverEvent;
class QStyleOptionSpinBox;

namespace Tavik {

class SpinBox;
class SpinBoxPrivate;

class TSpinBoxLook {
public:
    TSpinBoxLook(SpinBox* box, SpinBoxPrivate& behind);

    bool Classic() const { return FClassic; }
    bool Frame() const { return FFrame; }
    Qt::Alignment Alignment() const { return FAlignment; }
    // Each applies the look anew; none tells the widget's signals.
    void SetClassic(bool classic);
    void SetFrame(bool frame);
    void SetAlignment(Qt::Alignment alignment);

    // The look: the style's (the host on the style's edit field, the control without frame or
    // buttons of its own, aligned as asked) or the classic one (the host over the widget, the
    // control in its own frame with its own buttons).
    void Apply();
    // The host on the edit field of the style's spin box, or over all of the widget.
    void PlaceHost();

    // What the widget's initStyleOption(), paintEvent() and sizeHint() do.
    void FillStyleOption(QStyleOptionSpinBox& option) const;
    void Paint();
    QSize SizeHint();
    // A change that may change the size hint: the layout is asked for a new size only when it
    // does, and only once the widget has given a hint that a layout may hold.
    void HintMayHaveChanged();

    // A new style, style sheet or palette may paint the field anew (and, but the palette, move
    // it); the widget's font is the host's too.
    void Repolished();
    void PaletteChanged();
    void FontChanged();

    // Repaints what the style draws around the field, or only its buttons (the field is the
    // control's, which draws itself).
    void UpdateFrame();
    void UpdateButtons();
    // The buttons are repainted when the ways a step can go are no longer the ones they show.
    void FollowStepsEnabled();

    // The pointer entered, moved over or left the widget: a style sheet's :hover, the style's
    // hovered frame and its hovered sub-control.
    void FollowHoverEvent(const QHoverEvent& event);
    // The sub-control under the pointer (none once it has left), redrawn as the style draws it.
    void FollowHover(const QPoint& at, bool inside);
    // The style's sub-control under a point of the widget, as a QAbstractSpinBox hit-tests it.
    QStyle::SubControl SubControlAt(const QPoint& at) const;
    QRect SubControlRect(QStyle::SubControl control) const;

private:
    void ApplyColours();
    QRect EditField() const;
    // The field in the colour the style paints under it for the widget's state (a style sheet's
    // :focus or :hover background too), else the palette's Base.
    void FollowFieldColour(const QStyleOptionSpinBox& option);

    SpinBox* FBox;
    SpinBoxPrivate& FBehind;
    bool FClassic = false;
    bool FFrame = true;
    Qt::Alignment FAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // The style's sub-control under the pointer, as the style draws it hovered.
    QStyle::SubControl FHover = QStyle::SC_None;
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
    // The last hint given to a layout.
    std::optional<QSize> FGivenHint;
};

}  // namespace Tavik
