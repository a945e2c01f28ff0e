// A popup menu: a list of items that a right click on its control (or a child of it) opens.
#pragma once

#include <string>
#include <vector>

#include "Events.h"
#include "TComponent.h"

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

    // Shows the menu at a point of the control's client area and runs the chosen item.
    void PopupAt(TControl* control, int16_t x, int16_t y);

private:
    bool FAutoPopup = true;
};
