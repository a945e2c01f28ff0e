#include "SpinBoxLook.h"

#include <QHoverEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionSpinBox>
#include <QStylePainter>
#include <algorithm>

#include "SpinBoxHost.h"
#include "SpinBoxPrivate.h"
#include "TTavikSpinEdit.h"
#include "Tavik/spinbox.h"
#include "qt/QtAccessibility.h"

namespace Tavik {

namespace {

// The control's alignment for the widget's, mirrored in a right-to-left layout.
TAlignment FaceAlignment(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    const Qt::Alignment visual = QStyle::visualAlignment(direction, alignment);
    if (visual & Qt::AlignHCenter) return taCenter;
    if (visual & Qt::AlignLeft) return taLeftJustify;
    return taRightJustify;
}

// The option of the frameless line edit that a QAbstractSpinBox holds in its edit field.
QStyleOptionFrame FrameOption(const SpinBox& box) {
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (box.isReadOnly()) frame.state |= QStyle::State_ReadOnly;
    frame.features = QStyleOptionFrame::None;
    return frame;
}

int NativeFrameUnderStyleSheets(const QWidget& widget, const QStyleOptionFrame& frame) {
    // Qt's style-sheet engine sizes a QAbstractSpinBox whose rules keep the style's own border
    // with the style's spin-box frame on each side, and any other widget without: the widget is
    // given that frame as a QAbstractSpinBox is, unless its rules draw a border of their own
    // (one that makes the frame width or the field's contents differ from the style's).
    const int ruled = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    const int native = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nullptr);
    const QRect ruledContents = widget.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &widget);
    const QRect nativeContents = widget.style()->subElementRect(QStyle::SE_LineEditContents, &frame, nullptr);
    if (ruled != native || ruledContents != nativeContents) return 0;
    return widget.style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, nullptr, nullptr);
}

TColor ColourOf(QRgb rgb) { return TColor(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16); }

}  // namespace

TSpinBoxLook::TSpinBoxLook(SpinBox* box, SpinBoxPrivate& behind) : FBox(box), FBehind(behind) {}

void TSpinBoxLook::SetClassic(bool classic) {
    FClassic = classic;
    Apply();
}

void TSpinBoxLook::SetFrame(bool frame) {
    FFrame = frame;
    PlaceHost();
    FBox->update();
    HintMayHaveChanged();
}

void TSpinBoxLook::SetAlignment(Qt::Alignment alignment) {
    FAlignment = alignment;
    Apply();
}

void TSpinBoxLook::FillStyleOption(QStyleOptionSpinBox& option) const {
    option.initFrom(FBox);
    option.activeSubControls = QStyle::SC_None;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.subControls = QStyle::SC_SpinBoxEditField;
    if (FBox->style()->styleHint(QStyle::SH_SpinBox_ButtonsInsideFrame, nullptr, FBox))
        option.subControls |= QStyle::SC_SpinBoxFrame;
    option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const TTavikSpinEdit* spin = FBehind.FSpin;
    const int pressed = spin ? spin->PressedSpinButton() : 0;
    if (pressed != 0) {
        option.activeSubControls = pressed > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        option.state |= QStyle::State_Sunken;
    } else {
        option.activeSubControls = FHover;
    }
    const SpinBox::StepEnabled enabled = FBehind.StepsEnabled();
    option.stepEnabled = FBox->style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, FBox)
                             ? QAbstractSpinBox::StepEnabled(int(enabled))
                             : QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = FFrame;
}

void TSpinBoxLook::Paint() {
    // In the classic look the host covers the widget.
    if (FClassic) return;
    QStyleOptionSpinBox option;
    FBehind.InitStyleOption(&option);
    FPaintedSteps = int(option.stepEnabled);
    // The field as a QAbstractSpinBox's line edit is, which a style sheet's :read-only selects.
    QStyleOptionSpinBox field = option;
    if (FBox->isReadOnly()) field.state |= QStyle::State_ReadOnly;
    FollowFieldColour(field);
    QStylePainter painter(FBox);
    // Qt's style-sheet engine gives a QAbstractSpinBox the palette's Base as the background
    // under a border of its rules' own (a rule of its own for that class); so is this one's.
    QStyle* style = FBox->style();
    if (style->inherits("QStyleSheetStyle") && NativeFrameUnderStyleSheets(*FBox, FrameOption(*FBox)) == 0) {
        const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, FBox);
        painter.fillRect(FBox->rect().adjusted(border, border, -border, -border),
                         FBox->palette().brush(QPalette::Base));
    }
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

QSize TSpinBoxLook::SizeHint() {
    FBox->ensurePolished();
    if (FClassic) {
        // The control and its sunken frame.
        QSize hint = FBehind.FModel.FramedSize();
        if (!hint.isValid()) hint = QSize(80, 23);
        FGivenHint = hint;
        return hint;
    }
    QStyle* style = FBox->style();
    // The text of the longer limit and a blank, with room for a line edit's cursor, as
    // QAbstractSpinBox measures it, in the control's own glyph widths.
    const int textWidth = FBehind.FModel.HintTextWidth(" ");
    // As high as the frameless line edit in a QAbstractSpinBox: the font's height, at least an
    // icon's, and its margins.
    const QFontMetrics metrics = FBox->fontMetrics();
    const int smallIcon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, FBox);
    const QSize contents(textWidth + 2, std::max(metrics.height(), std::max(14, smallIcon - 2)) + 2);
    const QStyleOptionFrame frame = FrameOption(*FBox);
    // The style's own line edit; under style sheets the one in a QAbstractSpinBox keeps its
    // contents' size, whatever the rules (the box's border and padding are the spin box's).
    const bool styleSheets = style->inherits("QStyleSheetStyle");
    const QSize edit = styleSheets ? contents : style->sizeFromContents(QStyle::CT_LineEdit, &frame, contents, nullptr);
    QStyleOptionSpinBox option;
    FBehind.InitStyleOption(&option);
    const QSize hint =
        style->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(contents.width(), edit.height()), FBox);
    const QSize given = hint + QSize(2, 2) * (styleSheets ? NativeFrameUnderStyleSheets(*FBox, frame) : 0);
    FGivenHint = given;
    return given;
}

void TSpinBoxLook::HintMayHaveChanged() {
    if (!FGivenHint) return;
    const QSize given = *FGivenHint;
    if (FBox->sizeHint() != given) FBox->updateGeometry();
}

void TSpinBoxLook::ApplyColours() {
    // The system colours resolve from the host's palette at every paint, so a palette or style
    // sheet set later is followed without a call here. clWindowFrame is the palette's WindowText.
    FBehind.Run([this](TTavikSpinEdit& s) {
        if (FClassic) {
            s.SetActiveDigitColors(clBlue, clWhite);
            s.SetMarkColor(clBlack);
        } else {
            s.SetActiveDigitColors(clHighlight, clHighlightText);
            s.SetMarkColor(clWindowFrame);
        }
    });
}

void TSpinBoxLook::Apply() {
    ApplyColours();
    if (!FBehind.FSpin || !FBehind.FHost) return;
    const bool classic = FClassic;
    TSpinEditFace face;
    face.Buttons = classic;
    face.Alignment = classic ? taRightJustify : FaceAlignment(FAlignment, FBox->layoutDirection());
    face.KeepActiveInView = true;
    FFieldColour = 0;
    FFieldKey = TFieldKey();
    FBehind.Run([&](TTavikSpinEdit& s) {
        s.SetColor(clWindow);
        s.SetBorderStyle(classic ? bsSingle : bsNone);
        // The sunken frame that the host's root draws around the control.
        s.SetCtl3D(classic);
        s.SetFace(face);
    });
    if (!FBehind.FSpin || !FBehind.FHost) return;
    // A new border is a new window of the control, which assistive technology sees through the
    // widget still.
    SetQtAccessibleStandIn(*FBehind.FSpin, FBox);
    FBehind.FHost->SetFramed(classic);
    PlaceHost();
    FBox->update();
    HintMayHaveChanged();
}

QRect TSpinBoxLook::EditField() const {
    QStyleOptionSpinBox option;
    FBehind.InitStyleOption(&option);
    option.subControls = QStyle::SC_SpinBoxEditField;
    return FBox->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, FBox);
}

void TSpinBoxLook::PlaceHost() {
    if (TSpinBoxHost* host = FBehind.FHost) host->setGeometry(FClassic ? FBox->rect() : EditField());
}

void TSpinBoxLook::Repolished() {
    FFieldKey = {};
    PlaceHost();
}

void TSpinBoxLook::PaletteChanged() {
    FFieldKey = {};
    // The host's colours are the widget's, which a style sheet may set on it alone.
    if (FBehind.FHost) FBehind.FHost->ColoursChanged();
}

void TSpinBoxLook::FontChanged() {
    // A style sheet's font is the widget's alone: the host draws in it too.
    TSpinBoxHost* host = FBehind.FHost;
    if (host && host->font() != FBox->font()) host->setFont(FBox->font());
    HintMayHaveChanged();
}

void TSpinBoxLook::FollowFieldColour(const QStyleOptionSpinBox& option) {
    const TSpinBoxHost* host = FBehind.FHost;
    if (!FBehind.FSpin || !host || FClassic || host->geometry().isEmpty()) return;
    // Read again only for another state, palette, size or style than the last time.
    const TFieldKey key{int(option.state), option.palette.cacheKey(), option.rect.size(), FBox->style()};
    if (key == FFieldKey) return;
    FFieldKey = key;
    // The one pixel the style paints at the field's centre.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.translate(-host->geometry().center());
        FBox->style()->drawComplexControl(QStyle::CC_SpinBox, &option, &painter, FBox);
    }
    // A style that leaves the field to the line edit, or paints it see-through: the palette's Base.
    const QRgb painted = probe.pixel(0, 0);
    const QRgb colour = qAlpha(painted) == 255 ? painted : 0;
    if (colour == FFieldColour) return;
    FFieldColour = colour;
    const TColor field = colour ? ColourOf(colour) : clWindow;
    FBehind.Run([=](TTavikSpinEdit& s) { s.SetColor(field); });
}

void TSpinBoxLook::UpdateFrame() {
    if (FClassic || !FBehind.FHost) return;
    FBox->update(QRegion(FBox->rect()).subtracted(QRegion(FBehind.FHost->geometry())));
}

void TSpinBoxLook::FollowStepsEnabled() {
    if (!FClassic && FPaintedSteps != int(FBehind.StepsEnabled())) UpdateButtons();
}

void TSpinBoxLook::UpdateButtons() {
    if (FClassic) return;
    FBox->update(SubControlRect(QStyle::SC_SpinBoxUp) | SubControlRect(QStyle::SC_SpinBoxDown));
}

void TSpinBoxLook::FollowHoverEvent(const QHoverEvent& event) {
    // A style sheet's :hover, and the style's hovered frame.
    if (event.type() != QEvent::HoverMove) UpdateFrame();
    FollowHover(event.position().toPoint(), event.type() != QEvent::HoverLeave);
}

void TSpinBoxLook::FollowHover(const QPoint& at, bool inside) {
    if (FClassic) return;
    const QStyle::SubControl hover = inside ? SubControlAt(at) : QStyle::SC_None;
    if (hover == FHover) return;
    const QRect before = SubControlRect(FHover);
    FHover = hover;
    FBox->update(before);
    FBox->update(SubControlRect(hover));
}

QStyle::SubControl TSpinBoxLook::SubControlAt(const QPoint& at) const {
    QStyleOptionSpinBox option;
    FBehind.InitStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return FBox->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, at, FBox);
}

QRect TSpinBoxLook::SubControlRect(QStyle::SubControl control) const {
    if (control == QStyle::SC_None) return QRect();
    QStyleOptionSpinBox option;
    FBehind.InitStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return FBox->style()->subControlRect(QStyle::CC_SpinBox, &option, control, FBox);
}

}  // namespace Tavik
