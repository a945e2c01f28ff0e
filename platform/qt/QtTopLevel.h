// The library's view of a root widget: its top-level window peer.
#pragma once

#include <memory>

#include "Backend.h"

class TQtRootWidget;

// A peer over a root widget. A form's peer owns its widget (a window of its own); a hosting
// widget owns its root, and its peer only lends the widget.
std::unique_ptr<ITopLevelPeer> CreateQtTopLevel(TQtRootWidget* widget, TWinControl* root, bool ownsWidget);
