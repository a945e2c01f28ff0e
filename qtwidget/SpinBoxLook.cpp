// How the widget looks: as its style draws a spin box (CC_SpinBox with the option a
// QAbstractSpinBox in the same state fills), with the control on the style's edit field, or in
// the class library's classic look; its size hints, which the style makes from the font and the
// longer limit as it makes Qt's spin boxes'; its frame and the alignment of its digits.
#include <QImage>
#include <QPainter>
#include <QPointer>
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

void SpinBox::initStyleOption(QStyleOptionSpinBox* option) const {
    if (!option) return;
    option->initFrom(this);
    option->activeSubControls = QStyle::SC_None;
    option->buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option->subControls = QStyle::SC_SpinBoxEditField;
    if (style()->styleHint(QStyle::SH_SpinBox_ButtonsInsideFrame, nullptr, this))
        option->subControls |= QStyle::SC_SpinBoxFrame;
    option->subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const int pressed = d->FSpin ? d->FSpin->PressedSpinButton() : 0;
    if (pressed != 0) {
        option->activeSubControls = pressed > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = d->FHover;
    }
    const StepEnabled enabled = stepEnabled();
    option->stepEnabled = style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, this)
                              ? QAbstractSpinBox::StepEnabled(int(enabled))
                              : QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option->frame = d->FFrame;
}

void SpinBox::paintEvent(QPaintEvent*) {
    // In the classic look the host covers the widget.
    if (d->FClassicLook) return;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    d->FPaintedSteps = int(option.stepEnabled);
    // The field as a QAbstractSpinBox's line edit is, which a style sheet's :read-only selects.
    QStyleOptionSpinBox field = option;
    if (isReadOnly()) field.state |= QStyle::State_ReadOnly;
    d->FollowFieldColour(field);
    QStylePainter painter(this);
    // Qt's style-sheet engine gives a QAbstractSpinBox the palette's Base as the background
    // under a border of its rules' own (a rule of its own for that class); so is this one's.
    if (style()->inherits("QStyleSheetStyle") && NativeFrameUnderStyleSheets(*this, FrameOption(*this)) == 0) {
        const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        painter.fillRect(rect().adjusted(border, border, -border, -border), palette().brush(QPalette::Base));
    }
    painter.drawComplexControl(QStyle::CC_SpinBox, option);
}

QSize SpinBox::sizeHint() const {
    ensurePolished();
    if (d->FClassicLook) {
        // The control and its sunken frame.
        QSize hint = d->FModel.FramedSize();
        if (!hint.isValid()) hint = QSize(80, 23);
        d->FGivenHint = hint;
        return hint;
    }
    // The text of the longer limit and a blank, with room for a line edit's cursor, as
    // QAbstractSpinBox measures it, in the control's own glyph widths.
    const int textWidth = d->FModel.HintTextWidth(" ");
    // As high as the frameless line edit in a QAbstractSpinBox: the font's height, at least an
    // icon's, and its margins.
    const QFontMetrics metrics = fontMetrics();
    const int smallIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QSize contents(textWidth + 2, std::max(metrics.height(), std::max(14, smallIcon - 2)) + 2);
    const QStyleOptionFrame frame = FrameOption(*this);
    // The style's own line edit; under style sheets the one in a QAbstractSpinBox keeps its
    // contents' size, whatever the rules (the box's border and padding are the spin box's).
    const bool styleSheets = style()->inherits("QStyleSheetStyle");
    const QSize edit =
        styleSheets ? contents : style()->sizeFromContents(QStyle::CT_LineEdit, &frame, contents, nullptr);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize hint =
        style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(contents.width(), edit.height()), this);
    const QSize given = hint + QSize(2, 2) * (styleSheets ? NativeFrameUnderStyleSheets(*this, frame) : 0);
    d->FGivenHint = given;
    return given;
}

QSize SpinBox::minimumSizeHint() const { return sizeHint(); }

bool SpinBox::classicLook() const { return d->FClassicLook; }

void SpinBox::setClassicLook(bool classic) {
    if (classic == d->FClassicLook) return;
    // A press on the buttons of the look that goes ends as one off them would.
    const QPointer<SpinBox> self(this);
    d->Deliver([](TTavikSpinEdit& s) { s.CancelSpinButton(); });
    if (!self) return;
    d->FClassicLook = classic;
    d->ApplyLook();
    emit classicLookChanged(classic);
    if (self) emit classicColorsChanged(classic);
}

bool SpinBox::classicColors() const { return classicLook(); }

void SpinBox::setClassicColors(bool classic) { setClassicLook(classic); }

bool SpinBox::hasFrame() const { return d->FFrame; }

void SpinBox::setFrame(bool frame) {
    if (frame == d->FFrame) return;
    d->FFrame = frame;
    d->PlaceHost();
    update();
    d->HintMayHaveChanged();
    emit frameChanged(frame);
}

Qt::Alignment SpinBox::alignment() const { return d->FAlignment; }

void SpinBox::setAlignment(Qt::Alignment alignment) {
    if (alignment == d->FAlignment) return;
    d->FAlignment = alignment;
    d->ApplyLook();
    emit alignmentChanged(alignment);
}

void SpinBoxPrivate::ApplyLook() {
    ApplyColours();
    if (!FSpin || !FHost) return;
    const bool classic = FClassicLook;
    TSpinEditFace face;
    face.Buttons = classic;
    face.Alignment = classic ? taRightJustify : FaceAlignment(FAlignment, FBox->layoutDirection());
    face.KeepActiveInView = true;
    FFieldColour = 0;
    FFieldKey = TFieldKey();
    Run([&](TTavikSpinEdit& s) {
        s.SetColor(clWindow);
        s.SetBorderStyle(classic ? bsSingle : bsNone);
        // The sunken frame that the host's root draws around the control.
        s.SetCtl3D(classic);
        s.SetFace(face);
    });
    if (!FSpin || !FHost) return;
    // A new border is a new window of the control, which assistive technology sees through the
    // widget still.
    SetQtAccessibleStandIn(*FSpin, FBox);
    FHost->SetFramed(classic);
    PlaceHost();
    FBox->update();
    HintMayHaveChanged();
}

QRect SpinBoxPrivate::EditField() const {
    QStyleOptionSpinBox option;
    FBox->initStyleOption(&option);
    option.subControls = QStyle::SC_SpinBoxEditField;
    return FBox->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, FBox);
}

void SpinBoxPrivate::PlaceHost() {
    if (FHost) FHost->setGeometry(FClassicLook ? FBox->rect() : EditField());
}

void SpinBoxPrivate::FollowFieldColour(const QStyleOptionSpinBox& option) {
    if (!FSpin || !FHost || FClassicLook || FHost->geometry().isEmpty()) return;
    // Read again only for another state, palette, size or style than the last time.
    const TFieldKey key{int(option.state), option.palette.cacheKey(), option.rect.size(), FBox->style()};
    if (key == FFieldKey) return;
    FFieldKey = key;
    // The one pixel the style paints at the field's centre.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.translate(-FHost->geometry().center());
        FBox->style()->drawComplexControl(QStyle::CC_SpinBox, &option, &painter, FBox);
    }
    // A style that leaves the field to the line edit, or paints it see-through: the palette's Base.
    const QRgb painted = probe.pixel(0, 0);
    const QRgb colour = qAlpha(painted) == 255 ? painted : 0;
    if (colour == FFieldColour) return;
    FFieldColour = colour;
    const TColor field = colour ? ColourOf(colour) : clWindow;
    Run([=](TTavikSpinEdit& s) { s.SetColor(field); });
}

void SpinBoxPrivate::UpdateFrame() {
    if (FClassicLook || !FHost) return;
    FBox->update(QRegion(FBox->rect()).subtracted(QRegion(FHost->geometry())));
}

void SpinBoxPrivate::FollowStepsEnabled() {
    if (!FClassicLook && FPaintedSteps != int(FBox->stepEnabled())) UpdateButtons();
}

void SpinBoxPrivate::UpdateButtons() {
    if (FClassicLook) return;
    FBox->update(SubControlRect(QStyle::SC_SpinBoxUp) | SubControlRect(QStyle::SC_SpinBoxDown));
}

QStyle::SubControl SpinBoxPrivate::SubControlAt(const QPoint& at) const {
    QStyleOptionSpinBox option;
    FBox->initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return FBox->style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, at, FBox);
}

QRect SpinBoxPrivate::SubControlRect(QStyle::SubControl control) const {
    if (control == QStyle::SC_None) return QRect();
    QStyleOptionSpinBox option;
    FBox->initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    return FBox->style()->subControlRect(QStyle::CC_SpinBox, &option, control, FBox);
}

}  // namespace Tavik
