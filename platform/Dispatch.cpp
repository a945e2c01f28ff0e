#include "Dispatch.h"

#include "DeviceContexts.h"
#include "Exceptions.h"
#include "TApplication.h"
#include "TTimer.h"
#include "TWinControl.h"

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
    // Comes after the report, so contexts obtained while reporting are freed too.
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
