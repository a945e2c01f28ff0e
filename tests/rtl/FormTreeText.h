// A canonical, readable rendering of form trees, so that tests compare trees as text and a
// failure shows where they differ.
#pragma once

#include "FormStream.h"

#include <string>

std::string DescribeValue(const TFormValue& value);
std::string DescribeTree(const TFormObject& object);
