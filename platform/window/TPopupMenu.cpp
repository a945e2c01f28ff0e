/*
 * Shows the menu through the backend and fires the chosen item's handler, checking that the menu
 * still exists after each step that can run other code.
 */
#include "TPopupMenu.h"

#include "Backend.h"

const TClassInfo& TPopupMenu::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TPopupMenu>("TPopupMenu", &TComponent::StaticClassInfo(), [](auto& c) {
        c.Creatable();
        c.Boolean("AutoPopup", &TPopupMenu::SetAutoPopup, true);
        c.Event("OnPopup", &TPopupMenu::OnPopup);
    });
    return info;
}

void TPopupMenu::PopupAt(TComponent* control, std::optional<TPoint> screen) {
    const TLiveGuard life(this), controlLife(control);
    Fire(OnPopup, this);
    if (!life.Alive() || !controlLife.Alive() || !screen) return;
    std::vector<std::string> captions;
    for (const TMenuItem& item : Items) captions.push_back(item.Caption);
    const int chosen = Backend().TrackPopupMenu(captions, screen->x, screen->y);
    if (!life.Alive()) return;  // the menu's loop let anything happen
    // The index is tested against Items as they are now, since handlers run meanwhile may have
    // shortened the list; a negative result fires nothing.
    if (chosen >= 0 && chosen < int(Items.size())) Fire(Items[chosen].OnClick, this);
}
