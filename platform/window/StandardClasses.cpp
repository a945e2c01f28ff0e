#include "StandardClasses.h"

#include "TLabel.h"
#include "TMemo.h"
#include "TPopupMenu.h"
#include "TSpeedButton.h"
#include "TTimer.h"

void RegisterStandardClasses() {
    // Referring to each class here links it in, which a registration in its own file would not.
    RegisterClass(TLabel::StaticClassInfo());
    RegisterClass(TMemo::StaticClassInfo());
    RegisterClass(TPopupMenu::StaticClassInfo());
    RegisterClass(TSpeedButton::StaticClassInfo());
    RegisterClass(TTimer::StaticClassInfo());
}
