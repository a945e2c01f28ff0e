// The memo's native text field inside a top-level window.
#pragma once

#include <memory>

#include "Backend.h"

std::unique_ptr<IMemoPeer> CreateQtMemo(TWinControl* control, ITopLevelPeer& topLevel);
