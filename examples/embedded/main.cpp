// A plain Qt program with a spin edit in its layout.
#include <QApplication>

#include "TApplication.h"
#include "TEmbeddedWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int code = 0;
    {
        TEmbeddedWindow window;
        window.show();
        code = QApplication::exec();
    }
    // The library stops once its controls are gone, while Qt still runs.
    Application->Shutdown();
    return code;
}
