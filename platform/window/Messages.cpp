/*
 * Translates the flag bits carried by key and mouse messages into the shift state that handlers
 * receive.
 */
#include "Messages.h"

TShiftState KeyDataToShiftState(intptr_t keyData) {
    TShiftState s = 0;
    if (keyData & KF_SHIFTDOWN) s |= ssShift;
    if (keyData & KF_CTRLDOWN) s |= ssCtrl;
    if (keyData & KF_ALTDOWN) s |= ssAlt;
    return s;
}

// MK_SHIFT with MK_LBUTTON (0x0005) gives ssShift and ssLeft.
TShiftState MouseKeysToShiftState(uintptr_t keys) {
    TShiftState s = 0;
    if (keys & MK_SHIFT) s |= ssShift;
    if (keys & MK_CONTROL) s |= ssCtrl;
    if (keys & MK_ALT) s |= ssAlt;
    if (keys & MK_LBUTTON) s |= ssLeft;
    if (keys & MK_RBUTTON) s |= ssRight;
    if (keys & MK_MBUTTON) s |= ssMiddle;
    return s;
}
