// One character drawn through Qt, without antialiasing, and its ink taken as a mask.
#pragma once

#include <QFont>
#include <QRawFont>
#include <cstddef>

#include "FontFace.h"

// The ink placed from the pen's position at the top-left corner of the character cell, which
// lies `ascent` above the baseline; no mask for a character without ink.
TGlyph DrawGlyphInk(const QFont& font, int ascent, char16_t ch);
TGlyph DrawGlyphInk(const QRawFont& face, int ascent, char16_t ch);

// The scratch memory that drawing the last glyph took, in bytes.
size_t LastGlyphRasterBytes();
