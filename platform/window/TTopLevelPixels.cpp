/*
 * Lends one surface to nested drawing sessions, counted in FDepth, and swaps the current colour
 * scheme for as long as the outermost one lasts. Held sessions are ordinary ones counted again in
 * FHeld, so that they can be ended together.
 */
#include "TTopLevelPixels.h"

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
    // An end without a begin is ignored, so the depth never goes below 0.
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
        // A begin without pixels has still raised the depth, so it needs its end too.
        EndDraw();
        return {};
    }
    ++FHeld;
    return FHeldToken;
}

void TTopLevelPixels::Release(const THeld& held) {
    // Only the sessions of now hold a token that lives.
    if (held.expired()) return;
    --FHeld;
    EndDraw();
}

void TTopLevelPixels::EndHeldSessions() {
    if (FHeld == 0) return;
    const int held = FHeld;
    // Count and token are renewed before the sessions end: a later Release with an old token
    // returns early and ends nothing twice.
    FHeld = 0;
    FHeldToken = std::make_shared<const bool>(true);
    for (int i = 0; i < held; ++i) EndDraw();
}

bool TTopLevelPixels::ReadColorScheme() {
    TColorScheme scheme = ClassicColorScheme();
    if (!FPeer.ReadColorScheme(scheme)) scheme = ClassicColorScheme();
    if (scheme == FScheme) return false;
    FScheme = scheme;
    return true;
}
