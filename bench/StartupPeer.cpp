// The peer program up to its first complete paint: the same window built with Qt widgets.
#include <QApplication>

#include "FirstPaintProbe.h"
#include "PeerDemoWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WatchForFirstCompletePaint();
    TPeerDemoWindow window;
    window.show();
    return app.exec();
}
