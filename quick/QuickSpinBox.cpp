#include "QuickSpinBox.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>
#include <utility>

#include "Dispatch.h"
#include "InputMethod.h"
#include "ItemPalette.h"
#include "LocaleCharacters.h"
#include "QuickSpinBoxAccessible.h"
#include "QuickTopLevel.h"
#include "THostRoot.h"
#include "TTavikSpinEdit.h"
#include "qt/QtAccessibility.h"
#include "qt/QtColorScheme.h"
#include "qt/QtGuiThread.h"
#include "qt/QtInput.h"
#include "qt/QtText.h"

namespace {

TRect ToRect(const QRect& r) { return Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }

// A QML string as one character: "" for the null character, nullopt for a longer text.
std::optional<QChar> CharacterOf(const QString& text) {
    if (text.isEmpty()) return QChar();
    if (text.size() != 1) return std::nullopt;
    return text.at(0);
}

QString TextOf(QChar c) { return c.isNull() ? QString() : QString(c); }

}  // namespace

TQuickSpinBox::TQuickSpinBox(QQuickItem* parent) : QQuickItem(parent) {
    RequireGuiThread("Tavik SpinBox");
    setFlag(ItemHasContents);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // What an input method commits is typed, as it is into the widget.
    setFlag(ItemAcceptsInputMethod);
    JoinLibrary(*this);
    FRoot = std::make_unique<THostRoot>([this](THostRoot&) {
        auto peer = std::make_unique<TQuickTopLevel>(this);
        FPeer = peer.get();
        return peer;
    });
    RunGuarded([this] {
        FRoot->HandleNeeded();
        FSpin = new TTavikSpinEdit(FRoot.get());
        FSpin->SetParent(FRoot.get());
        FSpin->SetActiveDigitColors(clHighlight, clHighlightText);
        FSpin->SetMarkColor(clWindowFrame);
    });
    FModel.Attach(FSpin);
    // Qt's step modifier: Ctrl takes ten steps (Qt Quick has no style to ask).
    FModel.Run([](TTavikSpinEdit& s) { s.SetStepModifier(ssCtrl); });
    if (FSpin) {
        Wire();
        SetQtAccessibleObject(*FSpin, this);
    }
    FollowFont();
    FShown = Current();
    // Item.palette, inherited from the items and the window around, or the item's own.
    connect(this, &QQuickItem::paletteChanged, this, &TQuickSpinBox::FollowPalette);
    InstallQuickSpinBoxAccessibility();
}

TQuickSpinBox::~TQuickSpinBox() {
    // QQuickItem's destructor still signals (a palette change, say): nothing may reach this part
    // of the item, already gone by then.
    disconnect(this, &QQuickItem::paletteChanged, this, nullptr);
    disconnect(FWindowActive);
    WithdrawQuickItemFromAccessibility(this);
    if (!FRoot) return;  // the library has stopped already
    QuitLibrary(*this);
    LeaveLibrary();
}

void TQuickSpinBox::LeaveLibrary() {
    if (FSpin) {
        SetQtAccessibleObject(*FSpin, nullptr);
        // The control goes with the root, and no signal comes of it on the way.
        FSpin->OnChange = nullptr;
        FSpin->OnSetIncrement = nullptr;
        FSpin->OnPasteRefused = nullptr;
        FSpin->OnDigitRefused = nullptr;
        FSpin = nullptr;
    }
    FModel.Attach(nullptr);
    if (FPeer) FPeer->Forget();
    FPeer = nullptr;
    FRoot.reset();
    update();
}

void TQuickSpinBox::Wire() {
    FSpin->OnChange = [this](TObject*) {
        const bool user = FModel.NoteChange();
        emit valueChanged();
        Tell();
        if (user) emit valueModified();
    };
    FSpin->OnSetIncrement = [this](TObject*) {
        FModel.NoteChange();
        Tell();
    };
    // The clipboard's text as Qt has it, beyond the library's code page too.
    FSpin->OnPasteRefused = [this](TObject*, const std::string&) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        emit pasteRefused(clipboard ? clipboard->text() : QString());
    };
    FSpin->OnDigitRefused = [this](TObject*, char digit) {
        emit digitRefused(QString(Tavik::CodePageCharacter(digit)));
    };
}

TQuickSpinBox::TShown TQuickSpinBox::Current() const {
    return TShown{from(),         to(),         stepSize(), value(), decimals(), activeDigit(), thousandSeparator(),
                  decimalPoint(), displayText()};
}

void TQuickSpinBox::Tell() {
    const TShown now = Current();
    const TShown was = std::exchange(FShown, now);
    if (now == was) return;
    // The active digit comes before the step it sets, and both before the value's text.
    if (now.ActiveDigit != was.ActiveDigit) emit activeDigitChanged();
    if (now.StepSize != was.StepSize) emit stepSizeChanged();
    if (now.From != was.From) emit fromChanged();
    if (now.To != was.To) emit toChanged();
    if (now.Decimals != was.Decimals) emit decimalsChanged();
    if (now.Separator != was.Separator) emit thousandSeparatorChanged();
    if (now.Point != was.Point) emit decimalPointChanged();
    if (now.Text != was.Text) emit displayTextChanged();
    // The clean text is the value's digits in the number form.
    if (now.Value != was.Value || now.Decimals != was.Decimals || now.Separator != was.Separator ||
        now.Point != was.Point)
        emit cleanTextChanged();
    if (now.From != was.From || now.To != was.To || now.Decimals != was.Decimals || now.Separator != was.Separator ||
        now.Point != was.Point)
        FitImplicitSize();
}

void TQuickSpinBox::FitImplicitSize() {
    const QSize size = FModel.FramedSize();
    if (size.isValid()) setImplicitSize(size.width(), size.height());
}

void TQuickSpinBox::setFrom(double from) {
    FModel.SetRange(from, to());
    Tell();
}

void TQuickSpinBox::setTo(double to) {
    FModel.SetRange(from(), to);
    Tell();
}

void TQuickSpinBox::setDecimals(int decimals) {
    FModel.SetDecimals(decimals);
    Tell();
}

void TQuickSpinBox::setActiveDigit(int exponent) {
    FModel.SetActiveDigit(exponent);
    Tell();
}

void TQuickSpinBox::setStepSize(double step) {
    FModel.SetIncrement(step);
    Tell();
}

QString TQuickSpinBox::thousandSeparator() const { return TextOf(FModel.ThousandSeparator()); }

void TQuickSpinBox::setThousandSeparator(const QString& separator) {
    const std::optional<QChar> c = CharacterOf(separator);
    if (!c || !FModel.SetThousandSeparator(c))
        qWarning() << "Tavik SpinBox: the thousand separator" << separator << "is refused";
    Tell();
}

void TQuickSpinBox::resetThousandSeparator() {
    FModel.SetThousandSeparator(std::nullopt);
    Tell();
}

void TQuickSpinBox::setDecimalPoint(const QString& point) {
    const std::optional<QChar> c = CharacterOf(point);
    if (!c || !FModel.SetDecimalPoint(*c)) qWarning() << "Tavik SpinBox: the decimal point" << point << "is refused";
    Tell();
}

void TQuickSpinBox::resetDecimalPoint() {
    FModel.SetDecimalPoint(QChar());
    Tell();
}

void TQuickSpinBox::setGroupSeparatorShown(bool shown) {
    if (shown == groupSeparatorShown()) return;
    FModel.SetGroupSeparatorShown(shown);
    emit groupSeparatorShownChanged();
    Tell();
}

void TQuickSpinBox::setLocale(const QLocale& locale) {
    if (locale == this->locale()) return;
    FModel.SetLocale(locale);
    emit localeChanged();
    Tell();
}

void TQuickSpinBox::resetLocale() { setLocale(QLocale()); }

void TQuickSpinBox::setWrap(bool wrap) {
    if (FModel.SetWrapping(wrap)) emit wrapChanged();
}

void TQuickSpinBox::setPrefix(const QString& prefix) {
    if (!FModel.SetPrefix(prefix)) return;
    emit prefixChanged();
    Tell();
    FitImplicitSize();
}

void TQuickSpinBox::setSuffix(const QString& suffix) {
    if (!FModel.SetSuffix(suffix)) return;
    emit suffixChanged();
    Tell();
    FitImplicitSize();
}

void TQuickSpinBox::setSpecialValueText(const QString& text) {
    if (!FModel.SetSpecialValueText(text)) return;
    emit specialValueTextChanged();
    Tell();
    FitImplicitSize();
}

void TQuickSpinBox::setEditable(bool editable) {
    if (FModel.SetEditorEnabled(editable)) emit editableChanged();
}

void TQuickSpinBox::setReadOnly(bool readOnly) {
    if (!FModel.SetReadOnly(readOnly)) return;
    // An input method no longer commits to a read-only item.
    if (hasActiveFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    emit readOnlyChanged();
}

void TQuickSpinBox::setKeyboardTracking(bool tracking) {
    if (FModel.SetKeyboardTracking(tracking)) emit keyboardTrackingChanged();
}

void TQuickSpinBox::setTrackSpin(bool track) {
    if (FModel.SetTrackSpin(track)) emit trackSpinChanged();
}

void TQuickSpinBox::setValue(double value) {
    FModel.SetValue(value);
    Tell();
}

void TQuickSpinBox::increase() {
    FModel.Step(1);
    Tell();
}

void TQuickSpinBox::decrease() {
    FModel.Step(-1);
    Tell();
}

void TQuickSpinBox::setFont(const QFont& font) {
    if (FFontSet && font == FFont) return;
    FFont = font;
    FFontSet = true;
    FollowFont();
}

void TQuickSpinBox::resetFont() {
    FFontSet = false;
    FollowFont();
}

// The control takes the item's font (by default the application's, as Qt Quick Controls have
// it); the implicit size follows it.
void TQuickSpinBox::FollowFont() {
    const QFont font = FFontSet ? FFont : QGuiApplication::font();
    const bool changed = font != FFont;
    FFont = font;
    if (FRoot) {
        const QFontInfo info(font);
        RunGuarded([&] {
            FRoot->Font()->SetName(FromQString(info.family()));
            FRoot->Font()->SetHeight(-info.pixelSize());
        });
        FitImplicitSize();
    }
    if (changed) emit fontChanged();
}

void TQuickSpinBox::FollowPalette() {
    if (!FPeer) return;
    // A disabled item takes the disabled group, as Qt Quick's controls do; an item of an inactive
    // window the inactive one.
    const QPalette::ColorGroup group = !isEnabled()                        ? QPalette::Disabled
                                       : window() && !window()->isActive() ? QPalette::Inactive
                                                                           : QPalette::Active;
    FPeer->SetColorScheme(ColorSchemeOf(ItemPalette(this), group));
    TMessage m{CM_SYSCOLORCHANGE, 0, 0, 0};
    Deliver(m);
}

void TQuickSpinBox::FollowWindow(QQuickWindow* window) {
    disconnect(FWindowActive);
    if (window) FWindowActive = connect(window, &QWindow::activeChanged, this, &TQuickSpinBox::FollowPalette);
}

void TQuickSpinBox::LayOut() {
    if (!FPeer) return;
    const QSize size(int(std::ceil(width())), int(std::ceil(height())));
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const bool fresh = FPeer->Resize(size, ratio);
    TMessage m{WM_SIZE, 0, PointToLParam(size.width(), size.height()), 0};
    Deliver(m);
    // The frame lies one pixel outside the control.
    if (FSpin)
        RunGuarded([&] {
            FSpin->SetBounds(1, 1, int16_t(std::max(size.width() - 2, 0)), int16_t(std::max(size.height() - 2, 0)));
        });
    if (fresh) polish();
}

void TQuickSpinBox::Deliver(TMessage& message) {
    if (FRoot) DeliverWindowInput(FRoot.get(), message);
}

void TQuickSpinBox::classBegin() {
    QQuickItem::classBegin();
    FModel.Begin();
}

void TQuickSpinBox::componentComplete() {
    QQuickItem::componentComplete();
    FModel.Complete();
    Tell();
    FollowPalette();
    OfferQuickItemToAccessibility(this);
}

bool TQuickSpinBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && FSpin && SpinEditUsesKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QQuickItem::event(event);
}

void TQuickSpinBox::keyPressEvent(QKeyEvent* event) {
    if (!FRoot) return QQuickItem::keyPressEvent(event);
    const TDelivery result = DeliverKeyPress(event, [this]() -> TWinControl* { return FRoot.get(); });
    // A key the control does not use goes on as in any Qt Quick scene: Tab to the next item,
    // the rest to the items around it.
    event->setAccepted(result != TDelivery::NotUsed);
}

void TQuickSpinBox::keyReleaseEvent(QKeyEvent* event) {
    if (!FRoot) return QQuickItem::keyReleaseEvent(event);
    const TDelivery result = DeliverKeyRelease(event, [this]() -> TWinControl* { return FRoot.get(); });
    event->setAccepted(result != TDelivery::NotUsed);
}

void TQuickSpinBox::mousePressEvent(QMouseEvent* event) {
    FButtonHeld = event->buttons() != Qt::NoButton;
    TMessage m;
    if (MouseInputOf(event, m)) Deliver(m);
    // Accepted: the item holds the mouse until the release, as the library's capture does.
    event->accept();
}

void TQuickSpinBox::mouseMoveEvent(QMouseEvent* event) { mousePressEvent(event); }
void TQuickSpinBox::mouseReleaseEvent(QMouseEvent* event) { mousePressEvent(event); }
void TQuickSpinBox::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Qt Quick took the mouse away while a button was held (a Flickable's drag, a popup, the item
// hidden): the release will not come here, so the press ends as a cancelled one, as the widgets'
// does at any loss of the grab.
void TQuickSpinBox::mouseUngrabEvent() {
    if (!FButtonHeld) return;
    FButtonHeld = false;
    TMessage m{WM_CANCELMODE, 0, 0, 0};
    Deliver(m);
}

void TQuickSpinBox::wheelEvent(QWheelEvent* event) {
    // The wheel steps the item with the active focus only: over the others a turn scrolls the
    // Flickable beneath, as over Qt Quick Controls' SpinBox. So does a turn where no step can go.
    if (!FRoot || !hasActiveFocus()) return event->ignore();
    TMessage m = WheelMessageOf(event);
    event->setAccepted(DeliverWindowInput(FRoot.get(), m) == TDelivery::Used);
}

void TQuickSpinBox::inputMethodEvent(QInputMethodEvent* event) {
    TTavikSpinEdit* control = FSpin;
    const QPointer<TQuickSpinBox> self(this);
    DeliverTypedText(event->commitString(),
                     [self, control]() -> TWinControl* { return self && self->FSpin == control ? control : nullptr; });
    event->accept();
}

QVariant TQuickSpinBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    const QVariant answer = InputMethodAnswer(query, isEnabled() && !readOnly(), boundingRect());
    return answer.isValid() ? answer : QQuickItem::inputMethodQuery(query);
}

void TQuickSpinBox::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);  // Qt Quick's announcement of the focus
    TMessage m = TopLevelFocusMessageOf(event);
    Deliver(m);
}

void TQuickSpinBox::focusOutEvent(QFocusEvent* event) {
    QQuickItem::focusOutEvent(event);
    TMessage m = TopLevelFocusMessageOf(event);
    Deliver(m);
}

void TQuickSpinBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) LayOut();
}

void TQuickSpinBox::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    switch (change) {
        case ItemSceneChange:
            FollowWindow(data.window);
            LayOut();
            FollowPalette();
            break;
        case ItemDevicePixelRatioHasChanged: LayOut(); break;
        case ItemEnabledHasChanged: {
            const bool enabled = isEnabled();
            if (FSpin) RunGuarded([&] { FSpin->SetEnabled(enabled); });
            FollowPalette();
            break;
        }
        default: break;
    }
}

void TQuickSpinBox::updatePolish() {
    if (!FPeer || !FRoot) return;
    const QRegion requested = FPeer->TakeRequested();
    // One pass over what was asked, however many rectangles it holds.
    if (requested.isEmpty() || FPeer->Image().isNull()) return;
    std::vector<TRect> rects;
    for (const QRect& r : requested) rects.push_back(ToRect(r));
    DeliverExpose(FRoot.get(), TRegion::OfDisjoint(std::move(rects)));
}

QSGNode* TQuickSpinBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const QImage image = FPeer ? FPeer->Image() : QImage();
    if (image.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        // The image holds the device pixels: shown one to one.
        node->setFiltering(QSGTexture::Nearest);
    }
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    return node;
}
