// TQtAccessibleSpinParts: what a spin box answers to assistive technology beside its name and
// role: its value, range and step, its text as shown with the caret at the active position, and
// the steps. Asked afresh each time, of the face where there is one, else of the window. The
// interfaces of the library's windows, of the widgets that stand in for them and of the QML item
// share it.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <QVariant>

class IQtAccessibleFace;
class TWinControl;
struct TAccessibleDescription;

// A window's description, or false; assistive technology calls in from Qt at any time, so
// nothing is thrown back at it.
bool DescribeAccessibleWindow(const TWinControl* control, TAccessibleDescription& description);

class TQtAccessibleSpinParts : public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    QVariant currentValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;
    // Set as a typed value is.
    void setCurrentValue(const QVariant& value) override;

    // The text has no selection of its own: the active digit is the caret.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    // The caret put on a digit makes it the active one; elsewhere it stays where it was.
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

    // The text as shown, with the caret in it.
    QString Shown(int& caret) const;

protected:
    virtual TWinControl* DescribedWindow() const = 0;
    virtual IQtAccessibleFace* Face() const { return nullptr; }

    static QStringList StepActionNames();
    // Increase and Decrease step by the increment, as the spin buttons do; false for other actions.
    bool DoStepAction(const QString& name);

private:
    QVariant Field(double TAccessibleDescription::*field) const;
};
