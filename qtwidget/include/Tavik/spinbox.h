// Tavik::SpinBox: a Qt widget for a number in fixed-point form, edited one digit at a time.
//
// It holds a double `value` and shows it with exactly `decimals` decimals (0 to 18) and an
// optional `thousandSeparator`, with the decimal point of its locale(). One digit is active (a
// box in the palette's highlight while focused, underlined while not): Up and Down, the two spin
// buttons and the wheel (while focused) add or subtract `increment`, normally ten to the power
// of the active digit (`activeDigit`, 0 for the units, -2 for the hundredths); Left, Right and clicks choose the active
// digit; typed digits overwrite it; Ctrl+0 and double clicks zero the digits right of it. Ctrl+C and Ctrl+Insert copy
// the value as shown; Ctrl+V and Shift+Insert paste a number (the display's form, with or without separators, blanks
// around it allowed), clamped to the range: a text that is no number changes nothing, beeps and emits pasteRefused().
//
// Defaults, as QDoubleSpinBox has them: the range 0 to 99.99, 2 decimals, the value 0, the
// increment 1, no separator, typing on, valueChanged() at every step. Equal limits (setRange(0, 0),
// say) mean no limit at all; a minimum above the maximum is kept as given (values below the
// minimum become the minimum, all others the maximum).
//
// The widget needs no set-up: create it with a parent, put it in a layout, and the event loop
// and the program's end need no call. It sizes itself like Qt's spin boxes (the text of the
// longer limit, or six integer digits without limits; Expanding and Fixed), and keys it does not
// use (Return, Escape, Tab, shortcuts) go on to the dialog around it; Return and the loss of the
// focus emit editingFinished(). Assistive technology sees a spin box named by
// setAccessibleName(), else by the label whose buddy it is, else by the label above it; it reads
// text() with the caret on the active digit, and sets the value and steps it through setValue(),
// stepUp() and stepDown().
//
// Delete it with deleteLater() from a slot connected to its own signals, as any Qt widget.
#pragma once

#include <QChar>
#include <QString>
#include <QWidget>
#include <memory>

namespace Tavik {

class SpinBoxPrivate;

class SpinBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(double increment READ increment WRITE setIncrement NOTIFY incrementChanged)
    Q_PROPERTY(int activeDigit READ activeDigit WRITE setActiveDigit NOTIFY activeDigitChanged)
    Q_PROPERTY(
        QChar decimalPoint READ decimalPoint WRITE setDecimalPoint RESET resetDecimalPoint NOTIFY decimalPointChanged)
    Q_PROPERTY(QChar thousandSeparator READ thousandSeparator WRITE setThousandSeparator RESET resetThousandSeparator
                   NOTIFY thousandSeparatorChanged)
    Q_PROPERTY(bool groupSeparatorShown READ isGroupSeparatorShown WRITE setGroupSeparatorShown NOTIFY
                   groupSeparatorShownChanged)
    Q_PROPERTY(bool editorEnabled READ isEditorEnabled WRITE setEditorEnabled NOTIFY editorEnabledChanged)
    Q_PROPERTY(bool trackSpin READ trackSpin WRITE setTrackSpin NOTIFY trackSpinChanged)
    Q_PROPERTY(bool classicColors READ classicColors WRITE setClassicColors NOTIFY classicColorsChanged)
    Q_PROPERTY(QString text READ text NOTIFY valueChanged)

public:
    explicit SpinBox(QWidget* parent = nullptr);
    ~SpinBox() override;

    double value() const;
    double minimum() const;
    double maximum() const;
    // Both limits at once; equal limits mean no limit.
    void setRange(double minimum, double maximum);
    void setMinimum(double minimum);
    void setMaximum(double maximum);

    // 0 to 18; values outside are held to the nearer bound. The value itself is kept, only
    // shown with the new decimals.
    int decimals() const;
    void setDecimals(int decimals);

    // The step of Up, Down and the spin buttons. Setting it moves the active digit to the
    // digit of its size (0.05 gives -2) but keeps the increment as given (0.05).
    double increment() const;
    void setIncrement(double increment);

    // The power of ten of the active digit: 0 the units, 1 the tens, -2 the hundredths. Setting
    // it sets the increment to that power of ten; it is held within the decimals and, with
    // limits, one digit left of the longer limit.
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
    QChar thousandSeparator() const;
    void setThousandSeparator(QChar separator);
    void resetThousandSeparator();

    // Off (the default): no separator from the locale, only an explicit one.
    bool isGroupSeparatorShown() const;
    void setGroupSeparatorShown(bool shown);

    // Typed and pasted digits are taken; the arrow keys, the mouse and Ctrl+0 work regardless.
    bool isEditorEnabled() const;
    void setEditorEnabled(bool enabled);

    // On: valueChanged() at every step of a held key or spin button. Off: once, at the release.
    bool trackSpin() const;
    void setTrackSpin(bool track);

    // Off (the default): the active digit's box in the palette's Highlight with the digit in
    // HighlightedText, the underline and the placeholder outlines in WindowText, following
    // setPalette() and style sheets (selection-background-color, selection-color, color,
    // background); disabled, the disabled group (the field in its Base, digits and marks in its
    // Text), as Qt's own fields. On: a blue box, a white digit and black marks, whatever the
    // palette.
    bool classicColors() const;
    void setClassicColors(bool classic);

    // The value as shown, without the placeholder digits of an active digit left of the number.
    QString text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Values outside the range are clamped; values that are not finite are refused.
    void setValue(double value);
    // Adds (subtracts) the increment, clamped to the range, without taking the focus.
    void stepUp();
    void stepDown();

Q_SIGNALS:
    void valueChanged(double value);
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
    void classicColorsChanged(bool classic);
    // A pasted text that was no number (or came while the editor is off); nothing changed.
    void pasteRefused(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Q_DISABLE_COPY(SpinBox)
    // Applies the explicit and the locale's characters; false when the control refuses them.
    bool changeNumberForm();
    friend class SpinBoxPrivate;
    std::unique_ptr<SpinBoxPrivate> d;
};

}  // namespace Tavik
