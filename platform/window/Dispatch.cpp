#include "Dispatch.h"

#include "DeviceContexts.h"
#include "Exceptions.h"
#include "TApplication.h"
#include "TTimer.h"
#include "TWinControl.h"
#include "TWindowRoot.h"

static void Report(const std::exception& e) {
    try {
        Application->HandleException(e);
    } catch (...) {
        // A report that fails itself (an OnException handler raising) has nowhere left to go;
        // it must still not cross into the toolkit.
    }
}

void RunGuarded(const std::function<void()>& f) {
    EnterDelivery();
    try {
        f();
    } catch (const std::exception& e) {
        Report(e);
    } catch (...) {
        Report(Exception("Unknown error"));
    }
    LeaveDelivery();
}

static bool IsKeyMessage(uint32_t msg) {
    return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYUP || msg == WM_CHAR;
}

TDelivery DeliverMessage(TWinControl* control, TMessage& message) {
    TDelivery result = TDelivery::Used;
    RunGuarded([&] {
        if (IsKeyMessage(message.Msg))
            result = Application->KeyMessage(control, message);
        else
            control->WndProc(message);
    });
    return result;
}

TDelivery DeliverWindowInput(TWinControl* window, TMessage& message) {
    TDelivery result = TDelivery::NotUsed;
    RunGuarded([&] {
        if (TWindowRoot* root = window->Parent() ? nullptr : window->Root())
            result = root->RouteInput(message);
        else
            result = DeliverMessage(window, message);
    });
    return result;
}

void DeliverExpose(TWinControl* topLevel, const TRegion& region) {
    RunGuarded([&] {
        if (TWindowRoot* root = topLevel->Root()) root->Expose(region);
    });
}

void DeliverTimer(TTimer* timer) {
    RunGuarded([&] { timer->Timer(); });
}
