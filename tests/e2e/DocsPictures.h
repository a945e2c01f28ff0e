// The pictures in docs/ come from the end-to-end run, so they always show the program as it is.
#pragma once

#include <string>

#include "Image.h"

// Writes docs/<name> of the source tree when the picture there shows something else; an
// unchanged picture is left alone, so that a run leaves no change behind.
void UpdateDocsPicture(const TImage& image, const std::string& name);
