#include "TTopLevelPixels.h"

#include <algorithm>

bool TTopLevelPixels::BeginDraw() {
    if (FDepth++ == 0) {
        FOuterScheme = SetCurrentColorScheme(&FScheme);
        TRegion drawable;
        FHasPixels = FPeer.BeginDraw(FSurface, drawable);
        if (!FHasPixels) {
            FSurface.Detach();
            drawable = TRegion{};
        }
        drawable.Intersect(Rect(0, 0, FSurface.Width(), FSurface.Height()));
        FDrawable = TRectIndex(drawable.Rects());
    }
    return FHasPixels;
}

void TTopLevelPixels::EndDraw() {
    if (FDepth == 0 || --FDepth > 0) return;
    const TRect drawn = FSurface.TakeDirty();
    if (FHasPixels) FPeer.EndDraw(drawn);
    SetCurrentColorScheme(FOuterScheme);
    FSurface.Detach();
    FDrawable = TRectIndex{};
    FHasPixels = false;
}

TSurface& TTopLevelPixels::ShownPixels() {
    if (FDepth > 0) return FSurface;
    FPeer.ReadPixels(FShown);
    return FShown;
}

TTopLevelPixels::THeld TTopLevelPixels::Hold() {
    if (!BeginDraw()) {
        EndDraw();
        return {};
    }
    FHeld.push_back(std::make_shared<const bool>(true));
    return FHeld.back();
}

void TTopLevelPixels::Release(const THeld& held) {
    const std::shared_ptr<const bool> token = held.lock();
    const auto it = std::find(FHeld.begin(), FHeld.end(), token);
    if (!token || it == FHeld.end()) return;
    FHeld.erase(it);
    EndDraw();
}

void TTopLevelPixels::EndHeldSessions() {
    const size_t held = FHeld.size();
    FHeld.clear();
    for (size_t i = 0; i < held; ++i) EndDraw();
}

bool TTopLevelPixels::ReadColorScheme() {
    TColorScheme scheme = ClassicColorScheme();
    if (!FPeer.ReadColorScheme(scheme)) scheme = ClassicColorScheme();
    if (scheme == FScheme) return false;
    FScheme = scheme;
    return true;
}
