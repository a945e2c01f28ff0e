// A popup menu: a list of items that a right click on its control (or a child of it) opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Events.h"
#include "TComponent.h"
#include "Types.h"

class TControl;

struct TMenuItem {
    std::string Caption;
    TNotifyEvent OnClick;
};

class TPopupMenu : public TComponent {
    TAVIK_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }

    std::vector<TMenuItem> Items;
    TControl* PopupComponent = nullptr;
    TNotifyEvent OnPopup;

    // Fires OnPopup, then shows the menu for a control at a point of the screen (none while the
    // control's window does not exist) and runs the chosen item; nothing more when a handler
    // destroyed the menu or the control.
    void PopupAt(TComponent* control, std::optional<TPoint> screen);

private:
    bool FAutoPopup = true;
};
