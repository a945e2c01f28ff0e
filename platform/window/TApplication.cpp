#include "TApplication.h"

#include <vector>

#include "Backend.h"
#include "TControlCanvas.h"
#include "Dispatch.h"

static TApplication gApplication;
TApplication* const Application = &gApplication;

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

TApplication::TApplication() : TComponent(nullptr) {
    SetFailureReport([this](const std::exception& e) { HandleException(e); });
}

TApplication::~TApplication() {
    // Reached from an exit handler while the toolkit runs (it ended the program: its display
    // went away, say): the forms, their toolkit windows and the toolkit are left to the
    // process's end, as a toolkit program's are. Destroying them here would reach into what
    // the exit has torn down already.
    if (BackendInstalled()) AbandonComponents();
    SetFailureReport(nullptr);
}

void TApplication::Shutdown() {
    DestroyComponents();
    FMainForm = nullptr;
    FreeDeviceContexts();
    ShutdownBackend();
    // A program whose toolkit starts anew (a second QApplication) starts the library anew too.
    FInitialized = false;
}

void TApplication::Initialize() {
    if (FInitialized) return;
    FInitialized = true;
    if (!BackendInstalled()) InstallBackend(CreateToolkitBackend());
    for (void (*routine)() : StartupRoutines()) routine();
}

int TApplication::Run() {
    Initialize();
    if (FMainForm && !FTerminated) {
        FMainForm->Show();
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
    if (ExceptionPresenter) {
        ExceptionPresenter(Title, text);
    } else if (BackendInstalled()) {
        // What was drawn so far goes to the screen before the box takes over the loop.
        FreeDeviceContexts();
        Backend().ShowMessageBox(Title, text, TMessageBoxIcon::Stop);
    }
}

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FMainForm) FMainForm = nullptr;
}
