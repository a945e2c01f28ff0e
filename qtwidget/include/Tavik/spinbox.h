// Tavik::SpinBox: a Qt widget for a number in fixed-point form, edited one digit at a time, with
// QDoubleSpinBox's API where it fits the digits.
//
// It holds a double `value` and shows it with exactly `decimals` decimals (0 to 18), an optional
// `thousandSeparator` and the decimal point of its locale(), between an optional `prefix` and
// `suffix`. One digit is active (a box in the palette's highlight while focused, underlined
// while not): Up and Down, the two spin buttons and the wheel add or subtract `singleStep`,
// normally ten to the power of the active digit (`activeDigit`, 0 for the units, -2 for the
// hundredths), ten steps with Ctrl (the style's SH_SpinBox_StepModifier) and with PageUp and
// PageDown; Left, Right, Home, End and clicks choose the active digit; typed digits overwrite
// it, "-" and "+" set the sign, Delete zeroes it; Ctrl+0 and double clicks zero the digits right
// of it. Ctrl+C and Ctrl+Insert copy the text as shown; Ctrl+V and Shift+Insert paste a number
// (the display's form, with or without separators, blanks around it allowed), clamped to the
// range: a text that is no number changes nothing, beeps and emits pasteRefused(). The right
// button and the Menu key open a menu with Copy, Paste, Step up and Step down. Keys, wheel turns
// and input-method text sent to the widget act on it whether it has the focus or not.
//
// Defaults, as QDoubleSpinBox has them: the range 0 to 99.99, 2 decimals, the value 0, the
// step 1, no separator, typing on, valueChanged() at every step. Equal limits (setRange(0, 0),
// say) mean no limit at all; a minimum above the maximum is kept as given (values below the
// minimum become the minimum, all others the maximum).
//
// It looks like the spin boxes of its style(): the style draws its frame and spin buttons as it
// draws a QAbstractSpinBox's in the same state, style sheets style it as Tavik--SpinBox, and the
// digits take its palette's colours; classicLook shows the class library's own look instead.
//
// The widget needs no set-up: create it with a parent, put it in a layout, and the event loop
// and the program's end need no call. It sizes itself like Qt's spin boxes (the texts of the
// limits, at most 18 characters of each, or six integer digits without limits, with the prefix
// and suffix; Expanding and Fixed), and keys it does not use (Return, Escape, Tab, shortcuts) go
// on to the dialog around it; Return and the loss of the focus emit editingFinished().
// Assistive technology sees a spin box named by setAccessibleName(), else by the label whose
// buddy it is, else by the label above it; it reads text() with the caret on the active digit,
// and sets the value and steps it through setValue(), stepUp() and stepDown(). It never opens a
// message box: what it cannot show is held to what it can, with one warning through Qt's logging.
//
// It may be deleted from a slot connected to any of its own signals, with delete or
// deleteLater(); a widget being destroyed emits nothing.
#pragma once

#include <QChar>
#include <QString>
#include <QWidget>
#include <memory>

class QStyleOptionSpinBox;

namespace Tavik {

class SpinBoxPrivate;

class SpinBox : public QWidget {
    Q_OBJECT
    // Designer saves properties in this order, and uic and QUiLoader set them in it: every
    // property that rounds, clamps or holds the value comes before `value`, which comes last.
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping NOTIFY wrappingChanged)
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame NOTIFY frameChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString specialValueText READ specialValueText WRITE setSpecialValueText NOTIFY specialValueTextChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking NOTIFY keyboardTrackingChanged)
    Q_PROPERTY(bool showGroupSeparator READ isGroupSeparatorShown WRITE setGroupSeparatorShown NOTIFY
                   groupSeparatorShownChanged)
    Q_PROPERTY(bool groupSeparatorShown READ isGroupSeparatorShown WRITE setGroupSeparatorShown NOTIFY
                   groupSeparatorShownChanged DESIGNABLE false)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix NOTIFY suffixChanged)
    Q_PROPERTY(QString cleanText READ cleanText NOTIFY textChanged)
    Q_PROPERTY(
        QChar decimalPoint READ decimalPoint WRITE setDecimalPoint RESET resetDecimalPoint NOTIFY decimalPointChanged)
    Q_PROPERTY(QChar thousandSeparator READ thousandSeparator WRITE setThousandSeparator RESET resetThousandSeparator
                   NOTIFY thousandSeparatorChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(int activeDigit READ activeDigit WRITE setActiveDigit NOTIFY activeDigitChanged)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep NOTIFY incrementChanged)
    Q_PROPERTY(double increment READ increment WRITE setIncrement NOTIFY incrementChanged DESIGNABLE false)
    Q_PROPERTY(bool editorEnabled READ isEditorEnabled WRITE setEditorEnabled NOTIFY editorEnabledChanged)
    Q_PROPERTY(bool trackSpin READ trackSpin WRITE setTrackSpin NOTIFY trackSpinChanged)
    Q_PROPERTY(bool classicLook READ classicLook WRITE setClassicLook NOTIFY classicLookChanged)
    Q_PROPERTY(
        bool classicColors READ classicColors WRITE setClassicColors NOTIFY classicColorsChanged DESIGNABLE false)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)

public:
    // The ways stepBy() may go now, as QAbstractSpinBox::StepEnabled.
    enum StepEnabledFlag { StepNone = 0x00, StepUpEnabled = 0x01, StepDownEnabled = 0x02 };
    Q_DECLARE_FLAGS(StepEnabled, StepEnabledFlag)

    explicit SpinBox(QWidget* parent = nullptr);
    ~SpinBox() override;

    // Rounded to the decimals (the number the text shows) and held within the range, as
    // QDoubleSpinBox holds it; values that are not finite are refused. Before the widget is
    // first shown the value asked for is held: a later change of the range or the decimals (a
    // form built in any order) applies it again, so that a form gives the value it holds.
    double value() const;
    double minimum() const;
    double maximum() const;
    // Both limits at once; equal limits mean no limit. The limits are rounded to the decimals
    // (from the limits as given, whenever the decimals change) and reported as given beyond
    // what the display can show (-DBL_MAX stays -DBL_MAX); the value is held within that.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);

    // 0 to 18; values outside are held to the nearer bound. The value and the limits are rounded
    // to them; a value that changes so emits valueChanged().
    int decimals() const;
    void setDecimals(int decimals);

    // The step of Up, Down, the spin buttons and the wheel (QDoubleSpinBox's singleStep).
    // Setting it moves the active digit to the digit of its size (0.05 gives -2) but keeps the
    // step as given (0.05). setIncrement() takes a negative step's size, setSingleStep()
    // ignores it, as QDoubleSpinBox's does.
    double increment() const;
    void setIncrement(double increment);
    double singleStep() const { return increment(); }
    void setSingleStep(double step);

    // The power of ten of the active digit: 0 the units, 1 the tens, -2 the hundredths. Setting
    // it sets the step to that power of ten; it is held within the decimals and, with limits,
    // one digit left of the longer limit. Setting the active digit it has changes nothing.
    int activeDigit() const;
    void setActiveDigit(int exponent);

    // The number form follows locale() (and QEvent::LocaleChange), as QDoubleSpinBox's does,
    // until a character is set explicitly; an explicit one wins over every locale until reset.
    //
    // The decimal point of the display, typed values, the clipboard and the accessible value:
    // the locale's QLocale::decimalPoint(), or "." when that is no single character of the
    // code page (Windows-1252) or is the explicit thousand separator. setDecimalPoint(QChar())
    // or resetDecimalPoint() returns to the locale's. Blanks, digits, signs, "e", characters
    // beyond the code page and the thousand separator are refused (nothing changes).
    QChar decimalPoint() const;
    void setDecimalPoint(QChar point);
    void resetDecimalPoint();

    // Between groups of three digits, on both sides of the point. By default none, as
    // QDoubleSpinBox shows none: with groupSeparatorShown the locale's QLocale::groupSeparator(),
    // where a space beyond the code page (French U+202F) becomes U+00A0 and any other character
    // beyond it, or one equal to the point, gives none. An explicit character (QChar() for an
    // explicit none) wins over the locale; resetThousandSeparator() returns to it. Digits, "+"
    // and "-", characters beyond the code page and the explicit decimal point are refused.
    // A pasted number may hold the locale's group separator, shown or not.
    QChar thousandSeparator() const;
    void setThousandSeparator(QChar separator);
    void resetThousandSeparator();

    // Off (the default): no separator from the locale, only an explicit one. The property is
    // showGroupSeparator, as QAbstractSpinBox's (groupSeparatorShown is the same).
    bool isGroupSeparatorShown() const;
    void setGroupSeparatorShown(bool shown);

    // Typed and pasted digits are taken; the arrow keys, the mouse and Ctrl+0 work regardless.
    bool isEditorEnabled() const;
    void setEditorEnabled(bool enabled);

    // On: valueChanged() at every step of a held key or spin button. Off: once, at the release.
    bool trackSpin() const;
    void setTrackSpin(bool track);

    // As QAbstractSpinBox's: a step past a limit at which the value stands goes to the other
    // limit (a step from elsewhere stops at the limit first); setValue() beyond one limit gives
    // the other.
    bool wrapping() const;
    void setWrapping(bool wrapping);

    // Nothing the user does changes the value: keys, buttons, the wheel, typing, pasting,
    // Ctrl+0 and double clicks. The active digit still moves, the value can be copied, and the
    // program's setValue() and stepBy() still work.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // Off: typed digits, signs, Delete and pastes emit valueChanged() (and textChanged()) once,
    // at Return, when the focus leaves or at the next step, if the value then differs; trackSpin
    // covers held keys and buttons.
    bool keyboardTracking() const;
    void setKeyboardTracking(bool tracking);

    // Shown left and right of the digits, never digits themselves: "$ ", " kg". A click on them
    // chooses the nearest digit. Characters beyond the code page (Windows-1252) show as "?".
    QString prefix() const;
    void setPrefix(const QString& prefix);
    QString suffix() const;
    void setSuffix(const QString& suffix);

    // Shown instead of the digits while the value stands at the minimum (with limits): "Auto".
    // The digits come back at the first step away or typed digit.
    QString specialValueText() const;
    void setSpecialValueText(const QString& text);

    // Off (the default): the widget looks like its style's spin boxes. The style draws the frame
    // and the spin buttons (QStyle::CC_SpinBox, as for a QAbstractSpinBox in the same state:
    // hover, pressed, disabled at a limit), style sheets style it as Tavik--SpinBox, and the
    // digits take the palette's colours: the active digit's box in Highlight with the digit in
    // HighlightedText, the underline and the placeholder outlines in WindowText, the digits in
    // Text on the field the style paints (its Base), following setPalette() and style sheets
    // (selection-background-color, selection-color, color, background); disabled, the disabled
    // group, as Qt's own fields. On: the class library's look, whatever the style and palette:
    // its sunken frame, its bitmap spin buttons, a blue box, a white digit and black marks.
    bool classicLook() const;
    void setClassicLook(bool classic);
    // The classic look's colours are part of it: classicColors is classicLook under its earlier
    // name, kept for programs and forms that use it.
    bool classicColors() const;
    void setClassicColors(bool classic);

    // As QAbstractSpinBox's: on (the default), the style draws the widget in a frame.
    bool hasFrame() const;
    void setFrame(bool frame);

    // Where the digits lie in the field: Qt::AlignRight (the default, as numbers are),
    // Qt::AlignLeft or Qt::AlignHCenter; in a right-to-left layout mirrored as Qt mirrors
    // alignments (unless Qt::AlignAbsolute). A text wider than the field shifts so that the
    // active digit and its neighbours stay in view.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    // The text as shown: the prefix, the value without the placeholder digits of an active
    // digit left of the number, and the suffix; or the special value text.
    QString text() const;
    // The value as shown, without prefix, suffix or blanks.
    QString cleanText() const;

    // Adds steps times the step, wrapping as wrapping() says, without taking the focus. The
    // keys, the buttons, the wheel, the context menu and stepUp() and stepDown() step through
    // it, as QAbstractSpinBox's: a subclass may override it (and stepEnabled()).
    virtual void stepBy(int steps);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public Q_SLOTS:
    // Values outside the range are clamped; values that are not finite are refused.
    void setValue(double value);
    // stepBy(1) and stepBy(-1).
    void stepUp();
    void stepDown();

Q_SIGNALS:
    void valueChanged(double value);
    // The text shown changed: before each valueChanged(), and when a property changes the text.
    void textChanged(const QString& text);
    // Return was pressed, or the widget lost the focus.
    void editingFinished();
    // The active digit moved; comes before the valueChanged() of the same input.
    void activeDigitChanged(int exponent);
    void incrementChanged(double increment);
    void minimumChanged(double minimum);
    void maximumChanged(double maximum);
    void decimalsChanged(int decimals);
    void thousandSeparatorChanged(QChar separator);
    void decimalPointChanged(QChar point);
    void groupSeparatorShownChanged(bool shown);
    void editorEnabledChanged(bool enabled);
    void trackSpinChanged(bool track);
    void classicLookChanged(bool classic);
    void classicColorsChanged(bool classic);
    void frameChanged(bool frame);
    void alignmentChanged(Qt::Alignment alignment);
    void wrappingChanged(bool wrapping);
    void readOnlyChanged(bool readOnly);
    void keyboardTrackingChanged(bool tracking);
    void prefixChanged(const QString& prefix);
    void suffixChanged(const QString& suffix);
    void specialValueTextChanged(const QString& text);
    // A pasted text that was no number (or came while the editor is off or read-only); nothing
    // changed.
    void pasteRefused(const QString& text);
    // A typed digit that would make the text no number (one left of the minus sign): the widget
    // beeps and nothing changes.
    void digitRefused(QChar digit);

protected:
    // As QAbstractSpinBox's: none while read-only, both ways with wrapping or without limits,
    // else towards the limits the value is not at. The keys, buttons, wheel and context menu ask
    // it before they step.
    virtual StepEnabled stepEnabled() const;
    // As QAbstractSpinBox's: the option the widget draws itself with (the frame, the buttons
    // that can step, the hovered or pressed one), for a subclass's own painting.
    virtual void initStyleOption(QStyleOptionSpinBox* option) const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Q_DISABLE_COPY(SpinBox)
    friend class SpinBoxPrivate;
    std::unique_ptr<SpinBoxPrivate> d;
};

}  // namespace Tavik

Q_DECLARE_OPERATORS_FOR_FLAGS(Tavik::SpinBox::StepEnabled)
