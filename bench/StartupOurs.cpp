// Our demo program up to its first complete paint: the demo's own start-up, with the probe
// that ends it there.
#include "FirstPaintProbe.h"
#include "Frmdemo.h"
#include "TApplication.h"

int main() {
    Application->Initialize();
    WatchForFirstCompletePaint();
    Application->Title = "TavikDemo";
    Application->CreateForm(DemoForm);
    return Application->Run();
}
