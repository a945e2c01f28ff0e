#include "Dispatch.h"

#include "DeviceContexts.h"
#include "Exceptions.h"
#include "TApplication.h"
#include "TTimer.h"
#include "TWinControl.h"

void RunGuarded(const std::function<void()>& f) {
    EnterDelivery();
    try {
        f();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    } catch (...) {
        Application->HandleException(Exception("Unknown error"));
    }
    LeaveDelivery();
}

void DeliverMessage(TWinControl* control, TMessage& message) {
    RunGuarded([&] {
        switch (message.Msg) {
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_CHAR:
                Application->KeyMessage(control, message);
                break;
            default:
                control->WndProc(message);
        }
    });
}

void DeliverTimer(TTimer* timer) {
    RunGuarded([&] { timer->Timer(); });
}
