/*
 * Runs the program from startup to shutdown and routes keys and exceptions. Run initializes, shows
 * the main form, stays in the backend's message loop until it ends and then tears everything down.
 * FTerminated lets a quit requested before the loop prevent it from starting.
 */
#include "TApplication.h"

#include <vector>

#include "Backend.h"
#include "DeviceContexts.h"
#include "Dispatch.h"

static TApplication gApplication;
TApplication* const Application = &gApplication;

// A local static is built on first use, so routines can be registered from static initializers in
// any source file, whatever order those run in.
static std::vector<void (*)()>& StartupRoutines() {
    static std::vector<void (*)()> routines;
    return routines;
}

void RegisterStartupRoutine(void (*routine)()) { StartupRoutines().push_back(routine); }

const TClassInfo& TApplication::StaticClassInfo() {
    static const TClassInfo info =
        MakeClassInfo<TApplication>("TApplication", &TComponent::StaticClassInfo(), [](auto&) {});
    return info;
}

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // Reached from an exit handler: a toolkit still running there is left to the process's end.
    if (!BackendInstalled()) DestroyComponents();
}

void TApplication::Shutdown() {
    // Components go first, while the device contexts and the backend still exist for their
    // destructors to use.
    DestroyComponents();
    FMainForm = nullptr;
    FreeDeviceContexts();
    ShutdownBackend();
}

void TApplication::Initialize() {
    if (FInitialized) return;
    // Set before the routines run, so one that calls Initialize again returns at once.
    FInitialized = true;
    if (!BackendInstalled()) InstallBackend(CreateToolkitBackend());
    for (void (*routine)() : StartupRoutines()) routine();
}

int TApplication::Run() {
    Initialize();
    if (FMainForm && !FTerminated) {
        FMainForm->Show();
        // Asked again because showing the form can run code that calls Terminate.
        if (!FTerminated) Backend().RunMessageLoop();
    }
    Shutdown();
    return 0;
}

void TApplication::Terminate() {
    FTerminated = true;
    if (BackendInstalled()) Backend().QuitMessageLoop();
}

void TApplication::ProcessMessages() {
    if (BackendInstalled()) Backend().ProcessMessages();
    FreeDeviceContexts();
}

void TApplication::HandleException(const std::exception& e) {
    if (TWinControl* window = GetCaptureWindow()) {
        // Delivered guarded: an exception from the release it causes is reported in its turn.
        TMessage cancel{WM_CANCELMODE, 0, 0, 0};
        DeliverMessage(window, cancel);
    }
    if (OnException)
        OnException(this, e);
    else
        ShowException(e);
}

void TApplication::ShowException(const std::exception& e) {
    std::string text = e.what();
    if (!text.empty() && text.back() != '.') text += '.';
    if (ExceptionPresenter)
        ExceptionPresenter(Title, text);
    else if (BackendInstalled())
        Backend().ShowMessageBox(Title, text, TMessageBoxIcon::Stop);
}

void TApplication::KeyMessage(TWinControl* target, TMessage& m) {
    if ((m.Msg == WM_KEYDOWN || m.Msg == WM_SYSKEYDOWN) && DialogKey(target, m)) {
        // Clears the key code to mark the key as handled; the target's WndProc does not see the
        // message.
        m.WParam = 0;
        return;
    }
    target->WndProc(m);
}

bool TApplication::DialogKey(TWinControl* target, const TMessage& m) {
    TForm* form = GetParentForm(target);
    if (!form) return false;
    const uint16_t key = uint16_t(m.WParam);
    const TShiftState shift = KeyDataToShiftState(m.LParam);
    // Comes before the target is asked which keys it wants, so a control that claims them all
    // cannot block Alt+F4.
    if (key == VK_F4 && (shift & ssAlt) && !(shift & ssCtrl)) {
        // Alt+F4 closes the window, with or without a window manager to ask.
        form->Close();
        return true;
    }
    const bool tab = key == VK_TAB && !(shift & (ssCtrl | ssAlt));
    const bool arrow = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
    if (!tab && !arrow) return false;
    const intptr_t code = target->Perform(WM_GETDLGCODE);
    if (code & DLGC_WANTALLKEYS) return false;
    if (tab && !(code & DLGC_WANTTAB)) {
        form->SelectNext(target, !(shift & ssShift), true);
        return true;
    }
    if (arrow && !(code & DLGC_WANTARROWS)) {
        // Right and Down move forward, Left and Up backward.
        form->SelectNext(target, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    return false;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    // Without this, FMainForm would dangle once the form is destroyed, and Run could show it.
    if (operation == TOperation::opRemove && component == FMainForm) FMainForm = nullptr;
}
