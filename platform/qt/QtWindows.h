// The toolkit's windows: a surface window (a QWidget that shows a control's surface and turns
// Qt's events into messages) and a memo window (Qt's own text field).
#pragma once

#include <memory>

#include "../Backend.h"

std::unique_ptr<IWindowPeer> CreateQtWindow(const TWindowRequest& request);

class QObject;
// The control whose surface window the object is, or null (another widget, or a window whose
// control is gone).
TWinControl* SurfaceControlOf(const QObject* object);
