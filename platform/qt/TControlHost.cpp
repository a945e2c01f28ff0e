#include "TControlHost.h"

#include <QEvent>
#include <QFontInfo>
#include <algorithm>

#include "Dispatch.h"
#include "FontFace.h"
#include "TApplication.h"
#include "GraphicsObjects.h"
#include "THostRoot.h"
#include "QtGuiThread.h"
#include "QtText.h"
#include "QtTopLevel.h"

TControlHost::TControlHost(QWidget* parent) : TQtRootWidget(InGuiThread(parent, "TControlHost")) {
    Application->Initialize();  // installs the library's backend over the program's qApp
    setFocusPolicy(Qt::TabFocus);
    // Inside a Qt program the controls take the program's colours.
    SetFollowsPalette(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    FRoot = std::make_unique<THostRoot>([this](THostRoot& root) { return CreateQtTopLevel(this, &root, false); });
    FollowHostStyle();
    RunGuarded([this] {
        FRoot->SetBounds(0, 0, int16_t(width()), int16_t(height()));
        FRoot->HandleNeeded();
    });
}

TControlHost::~TControlHost() {
    // No event of the widget may reach the controls while they go.
    Attach(nullptr);
    FRoot.reset();
}

TWinControl* TControlHost::Root() const { return FRoot.get(); }

// The root takes the host's background colour and font, so that hosted controls that follow
// their parent look like the program around them. A font larger than the library draws is held
// to the largest it draws, with one warning: the program's font is no error of the program's.
void TControlHost::FollowHostStyle() {
    const QColor c = palette().color(backgroundRole());
    const QFontInfo font(this->font());
    const int pixels = std::clamp(font.pixelSize(), 1, MaxFontHeight);
    static bool warned = false;
    if (pixels != font.pixelSize() && !warned) {
        warned = true;
        qWarning("Tavik: a font of %d pixels is drawn at %d, the largest the controls draw", font.pixelSize(), pixels);
    }
    RunGuarded([&] {
        FRoot->SetColor(TColor(c.red() | c.green() << 8 | c.blue() << 16));
        // Face and size in one change: every hosted control lays itself out once.
        TFont followed;
        followed.Assign(*FRoot->Font());
        followed.SetName(FromQString(font.family()));
        followed.SetHeight(-pixels);
        FRoot->Font()->Assign(followed);
    });
}

bool TControlHost::event(QEvent* e) {
    if (FRoot && (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange)) FollowHostStyle();
    return TQtRootWidget::event(e);
}
