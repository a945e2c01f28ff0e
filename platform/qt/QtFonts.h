// Fonts realised through Qt: a positive height is the cell height (ascent + descent) in pixels,
// glyphs are hinted fully, without antialiasing or kerning, at integer advances.
#pragma once

#include <QFont>
#include <memory>

#include "FontFace.h"

QFont MakeQFont(const TFontRequest& request);
std::unique_ptr<IFontPeer> CreateQtFont(const TFontRequest& request, TFontMetrics& metrics);
// Lets go of the faces kept for the search of sizes: before the application goes.
void ReleaseQtFonts();
