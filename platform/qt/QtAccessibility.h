// Our windows in Qt's accessibility layer: an accessible interface for each window that
// describes itself, and the announcements of its changes.
#pragma once

#include <QString>
#include <cstdint>

class QObject;
class QWidget;
class TWinControl;
struct TAccessibleDescription;
enum class TAccessibleChange : uint8_t;

// Makes Qt ask the windows that describe themselves for their descriptions; RemoveQtAccessibility
// undoes it.
void InstallQtAccessibility();
void RemoveQtAccessibility();

// Hands an announcement of a window to Qt's accessibility layer, while an assistive technology
// listens.
void NotifyQtAccessibility(const TWinControl& control, TAccessibleChange change);

// What a widget that stands in for a window answers through its own API, so that assistive
// technology reaches it as the program does: the text it shows (with the caret, the active
// position in it, or -1), a value set on it, a step of it, the caret put at a character.
class IQtAccessibleFace {
public:
    virtual QString AccessibleText(int& caret) const = 0;
    virtual void SetAccessibleValue(double value) = 0;
    virtual void StepAccessible(bool up) = 0;
    virtual void SetAccessibleCaret(int index) = 0;

protected:
    ~IQtAccessibleFace() = default;
};

// A widget made for one window of the library (a Qt widget around one control) stands in for it:
// assistive technology sees the widget itself as that window, with no children, and the window's
// announcements go out on the widget. Its name is the widget's accessible name, else the text of
// the label whose buddy it is, else the caption of the nearest label above it, else the window's
// own. Its text, value and steps are the face's where one is given, else the window's. Call
// before the widget is first shown; null (or the window's end) undoes it.
void SetQtAccessibleStandIn(const TWinControl& control, QWidget* widget, IQtAccessibleFace* face = nullptr);

// An object that stands for a window in Qt's accessibility layer, with an interface made
// elsewhere (a Qt Quick item, whose interface the QML module makes): the window's announcements
// go out on that object's interface, in the forms a screen reader speaks. Null undoes it.
void SetQtAccessibleObject(const TWinControl& control, QObject* object);

// A window's description in the program's language ("hundredths, 4"), for an accessible object of
// another kind (a Qt Quick item's).
QString TranslatedAccessibleDescription(const TAccessibleDescription& description);
