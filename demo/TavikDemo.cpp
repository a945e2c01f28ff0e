// The demo program: one fixed window with six spin edits. No command line, no files, no
// settings; it ends when the window is closed.
#include "Frmdemo.h"
#include "TApplication.h"

int main() {
    Application->Initialize();
    Application->Title = "TavikDemo";
    Application->CreateForm(DemoForm);
    return Application->Run();
}
