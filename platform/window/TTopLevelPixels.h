// The pixels of one top-level window, which every window inside it draws into: the toolkit's
// own (its backing store), lent for a drawing session. Sessions nest: the first begin points
// the surface at the toolkit's pixels, the last end hands what was drawn to the screen. While a
// session lasts, the top level's system colours are the current scheme. Part of its window root.
#pragma once

#include <memory>

#include "Backend.h"
#include "Region.h"
#include "Surface.h"
#include "TColor.h"

class TTopLevelPixels {
public:
    explicit TTopLevelPixels(ITopLevelPeer& peer) : FPeer(peer) {}

    // False when there are no pixels (the top level was never shown); end the session anyway.
    bool BeginDraw();
    void EndDraw();
    bool Drawing() const { return FDepth > 0; }
    TSurface& Surface() { return FSurface; }
    // The part of the client area that may be drawn in this session.
    const TRectIndex& Drawable() const { return FDrawable; }
    // The pixels as shown, for reading.
    TSurface& ShownPixels();

    // A session held outside a paint cycle (a control canvas's context) lasts until its holder
    // releases it or until every held session ends (the windows moved, the toolkit exposes what
    // may have replaced the pixels, a window goes), whichever comes first: the token tells the
    // holder which. Expired at once when there are no pixels.
    using THeld = std::weak_ptr<const bool>;
    THeld Hold();
    void Release(const THeld& held);
    void EndHeldSessions();

    // The system colours of the top level; reads them from the toolkit again, true when they
    // changed.
    const TColorScheme& ColorScheme() const { return FScheme; }
    bool ReadColorScheme();

private:
    ITopLevelPeer& FPeer;
    TColorScheme FScheme = ClassicColorScheme();
    const TColorScheme* FOuterScheme = nullptr;  // the current scheme before this one drew
    TSurface FSurface;
    TSurface FShown;
    TRectIndex FDrawable;
    // The token of the sessions held now: replaced when they all end, so that the tokens handed
    // out before expire.
    std::shared_ptr<const bool> FHeldToken = std::make_shared<const bool>(true);
    int FHeld = 0;
    int FDepth = 0;
    bool FHasPixels = false;
};
