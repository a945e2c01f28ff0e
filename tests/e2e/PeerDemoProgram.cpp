// The demo window built with Qt's own widgets (six QDoubleSpinBoxes, as the benchmarks build it),
// under a title of its own: the screen-reader tests say the same keys to it as to our demo, and
// activate it between activations of ours.
#include <QApplication>

#include "PeerDemoWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TPeerDemoWindow window;
    window.setWindowTitle(QStringLiteral("Peer demo window"));
    window.show();
    return QApplication::exec();
}
