// The application object: starts the platform, creates forms (the first one becomes the main
// form), runs the message loop until the main form closes, and reports exceptions.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "TComponent.h"
#include "TForm.h"

class TApplication : public TComponent {
    TAVIK_CLASS(TApplication)
public:
    TApplication();
    ~TApplication() override;

    // Starts the platform: the toolkit, then every module's start-up routine, in the order
    // they registered. Runs once; later calls do nothing until Shutdown.
    void Initialize();
    bool Initialized() const { return FInitialized; }

    // Creates a form owned by the application; the first becomes the main form. Its window is
    // created right after its construction.
    template <class T>
    void CreateForm(T*& reference) {
        T* form = new T(this);
        reference = form;
        if (!FMainForm) FMainForm = form;
        form->HandleNeeded();
    }

    // Shows the main form and handles messages until it closes; then destroys the forms.
    // Returns the program's exit code.
    int Run();
    void Terminate();
    // Destroys the forms and stops the toolkit; Run ends with it. Programs that never call Run
    // (tests, hosts) call it before main returns: the toolkit cannot be stopped from an exit
    // handler.
    void Shutdown();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();

    TForm* MainForm() const { return FMainForm; }
    std::string Title;

    // The default report of every delivery that fails (Delivery.h): WM_CANCELMODE to the window
    // holding the mouse capture, then OnException if assigned, else ShowException.
    void HandleException(const std::exception& e);
    // A modal box with the message followed by a period, a stop icon, OK, and Title as caption.
    void ShowException(const std::exception& e);
    std::function<void(TObject* Sender, const std::exception& e)> OnException;
    // Shows the box; tests put a recorder here instead of a blocking box.
    std::function<void(const std::string& caption, const std::string& text)> ExceptionPresenter;

    void Notification(TComponent* component, TOperation operation) override;

private:
    TForm* FMainForm = nullptr;
    bool FInitialized = false;
    bool FTerminated = false;
};

extern TApplication* const Application;

// A module's start-up routine, run by TApplication::Initialize.
void RegisterStartupRoutine(void (*routine)());
