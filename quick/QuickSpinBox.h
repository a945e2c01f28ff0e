// The QML item SpinBox of the module Tavik: the spin edit of the class library in a Qt Quick
// scene. The item is the top-level window of a library root (THostRoot) that holds one
// TTavikSpinEdit: the library draws into an image of the item's at the window's device pixels
// (TQuickTopLevel), which the scene graph shows, and the item hands it Qt Quick's keys, mouse,
// wheel and focus through the same translation as the widgets' (platform/qt/QtInput.h).
//
// Its API speaks Qt Quick Controls' words where they exist (from, to, value, stepSize, editable,
// wrap, valueModified(), increase(), decrease(), displayText, font, locale), the widget's
// (readOnly, keyboardTracking, specialValueText, cleanText, groupSeparatorShown, digitRefused())
// and the control's own (decimals, activeDigit, thousandSeparator, decimalPoint, trackSpin,
// prefix, suffix); every property that rules the value goes through TSpinBoxFaceModel, the model
// Tavik::SpinBox has too.
#pragma once

#include <QFont>
#include <QLocale>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "SpinBoxFaceModel.h"
#include "qt/LibrarySession.h"

class THostRoot;
class TQuickTopLevel;
class TTavikSpinEdit;
struct TMessage;

class TQuickSpinBox : public QQuickItem, public TLibraryUser {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpinBox)
    // The properties that clamp or change the value come before it.
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY fromChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY toChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(int activeDigit READ activeDigit WRITE setActiveDigit NOTIFY activeDigitChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY stepSizeChanged)
    Q_PROPERTY(QString thousandSeparator READ thousandSeparator WRITE setThousandSeparator RESET resetThousandSeparator
                   NOTIFY thousandSeparatorChanged)
    Q_PROPERTY(
        QString decimalPoint READ decimalPoint WRITE setDecimalPoint RESET resetDecimalPoint NOTIFY decimalPointChanged)
    Q_PROPERTY(bool groupSeparatorShown READ groupSeparatorShown WRITE setGroupSeparatorShown NOTIFY
                   groupSeparatorShownChanged)
    Q_PROPERTY(QLocale locale READ locale WRITE setLocale RESET resetLocale NOTIFY localeChanged)
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY wrapChanged)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY suffixChanged)
    Q_PROPERTY(QString specialValueText READ specialValueText WRITE setSpecialValueText NOTIFY specialValueTextChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking NOTIFY keyboardTrackingChanged)
    Q_PROPERTY(bool trackSpin READ trackSpin WRITE setTrackSpin NOTIFY trackSpinChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged)
    Q_PROPERTY(QString cleanText READ cleanText NOTIFY cleanTextChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont RESET resetFont NOTIFY fontChanged)

public:
    explicit TQuickSpinBox(QQuickItem* parent = nullptr);
    ~TQuickSpinBox() override;

    double from() const { return FModel.Minimum(); }
    void setFrom(double from);
    double to() const { return FModel.Maximum(); }
    void setTo(double to);
    int decimals() const { return FModel.Decimals(); }
    void setDecimals(int decimals);
    int activeDigit() const { return FModel.ActiveDigit(); }
    void setActiveDigit(int exponent);
    double stepSize() const { return FModel.Increment(); }
    void setStepSize(double step);
    // One character of the code page, or "" for none; unset (undefined), the locale's while
    // groupSeparatorShown, else none.
    QString thousandSeparator() const;
    void setThousandSeparator(const QString& separator);
    void resetThousandSeparator();
    // One character of the code page; "" or undefined: the locale's.
    QString decimalPoint() const { return FModel.DecimalPoint(); }
    void setDecimalPoint(const QString& point);
    void resetDecimalPoint();
    bool groupSeparatorShown() const { return FModel.GroupSeparatorShown(); }
    void setGroupSeparatorShown(bool shown);
    // The number form's locale: by default the application's, Qt.locale().
    QLocale locale() const { return FModel.Locale(); }
    void setLocale(const QLocale& locale);
    void resetLocale();
    bool wrap() const { return FModel.Wrapping(); }
    void setWrap(bool wrap);
    QString prefix() const { return FModel.Prefix(); }
    void setPrefix(const QString& prefix);
    QString suffix() const { return FModel.Suffix(); }
    void setSuffix(const QString& suffix);
    QString specialValueText() const { return FModel.SpecialValueText(); }
    void setSpecialValueText(const QString& text);
    bool editable() const { return FModel.EditorEnabled(); }
    void setEditable(bool editable);
    bool readOnly() const { return FModel.ReadOnly(); }
    void setReadOnly(bool readOnly);
    bool keyboardTracking() const { return FModel.KeyboardTracking(); }
    void setKeyboardTracking(bool tracking);
    bool trackSpin() const { return FModel.TrackSpin(); }
    void setTrackSpin(bool track);
    double value() const { return FModel.Value(); }
    void setValue(double value);
    QString displayText() const { return FModel.Text(); }
    QString cleanText() const { return FModel.CleanText(); }
    QFont font() const { return FFont; }
    void setFont(const QFont& font);
    void resetFont();

    // The control, for the accessible interface; null once the library has stopped.
    TTavikSpinEdit* Control() const { return FSpin; }

    // The library stops while the item lives on: the control goes, the item shows nothing.
    void LeaveLibrary() override;

public Q_SLOTS:
    // Adds (subtracts) the step, within the range, as the program's change: no valueModified().
    void increase();
    void decrease();

Q_SIGNALS:
    void fromChanged();
    void toChanged();
    void decimalsChanged();
    void activeDigitChanged();
    void stepSizeChanged();
    void thousandSeparatorChanged();
    void decimalPointChanged();
    void groupSeparatorShownChanged();
    void localeChanged();
    void wrapChanged();
    void prefixChanged();
    void suffixChanged();
    void specialValueTextChanged();
    void editableChanged();
    void readOnlyChanged();
    void keyboardTrackingChanged();
    void trackSpinChanged();
    void valueChanged();
    void displayTextChanged();
    void cleanTextChanged();
    void fontChanged();
    // The user changed the value: a key, a spin button, the wheel, typing, pasting, Ctrl+0 or a
    // double click; never a property or a method.
    void valueModified();
    // A pasted text that was no number (or came while the item is not editable or read-only);
    // nothing changed.
    void pasteRefused(const QString& text);
    // A typed digit that would make the text no number (one left of the minus sign): nothing
    // changed.
    void digitRefused(const QString& digit);

protected:
    void classBegin() override;
    void componentComplete() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    // What the item has told of the control: compared after every change to emit the signals
    // of what changed.
    struct TShown {
        double From = 0, To = 0, StepSize = 0, Value = 0;
        int Decimals = 0, ActiveDigit = 0;
        QString Separator, Point, Text;
        bool operator==(const TShown&) const = default;
    };
    TShown Current() const;
    // Emits the change signals of what differs from what was told, and sizes the item anew when
    // its text's form changed.
    void Tell();
    void FitImplicitSize();
    void Wire();
    void Deliver(TMessage& message);
    void FollowFont();
    void FollowPalette();
    void FollowWindow(QQuickWindow* window);
    void LayOut();

    std::unique_ptr<THostRoot> FRoot;
    TQuickTopLevel* FPeer = nullptr;  // the root's
    TTavikSpinEdit* FSpin = nullptr;
    // The rules the item shares with the widget, over the control: a value set is held within
    // the range, as Qt Quick Controls hold it.
    TSpinBoxFaceModel FModel{{"Tavik SpinBox", false}};
    TShown FShown;
    QFont FFont;
    bool FFontSet = false;
    bool FButtonHeld = false;  // a mouse button pressed on the item is held
    QMetaObject::Connection FWindowActive;
};
