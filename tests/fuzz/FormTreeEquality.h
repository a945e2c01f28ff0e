// Exact equality of form trees (floats compared bit for bit), for the round-trip checks.
#pragma once

#include "FormStream.h"

bool SameTree(const TFormObject& a, const TFormObject& b);
