#include "Dispatch.h"

#include "TTimer.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

TDelivery DeliverMessage(TWinControl* window, TMessage& message) {
    const TDeliveryScope delivery;
    try {
        if (TWindowRoot* root = window->Root(); root && IsKeyMessage(message.Msg))
            return root->Keyboard().RouteKey(*window, message);
        window->WndProc(message);
    } catch (...) {
        ReportCurrentException();
    }
    return TDelivery::Used;
}

TDelivery DeliverWindowInput(TWinControl* window, TMessage& message) {
    const TDeliveryScope delivery;
    try {
        TWindowRoot* root = window->Root();
        if (!root) {
            window->WndProc(message);
            return TDelivery::Used;
        }
        // The keys the toolkit gives a top level go to its focused window.
        if (IsKeyMessage(message.Msg))
            return root->Keyboard().RouteKey(window->Parent() ? *window : root->Keyboard().KeyWindow(), message);
        if (window->Parent()) {
            window->WndProc(message);  // a native window's own: its focus came or went
            return TDelivery::Used;
        }
        return root->RouteInput(message);
    } catch (...) {
        ReportCurrentException();
    }
    // A handler that raised had the input.
    return TDelivery::Used;
}

void DeliverExpose(TWinControl* topLevel, const TRegion& region) {
    RunGuarded([&] {
        if (TWindowRoot* root = topLevel->Root()) root->Expose(region);
    });
}

void DeliverTimer(TTimer* timer) {
    RunGuarded([&] { timer->Timer(); });
}
