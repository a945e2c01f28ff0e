// Form streams: the description of a form and its components, as a human-editable text form and
// as the binary stream (signature "TPF0") that programs embed and TReader reads. Both forms
// decode into the same tree; the binary encoding is documented in FormStream.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FormValue.h"

struct TFormProperty {
    std::string Name;  // may be dotted: "Font.Height"
    TFormValue Value;
};

struct TFormObject {
    std::string Name;
    std::string ClassName;
    std::vector<TFormProperty> Properties;  // in stream order
    std::vector<TFormObject> Children;      // in stream order
};

// Objects and lists nest at most this deep (the root object is level 1, each child object or
// list value one more), so that neither a text nor a damaged stream can exhaust the stack. The
// parser, the writer and the reader share the limit, so whatever the parser accepts round-trips.
constexpr int MaxFormDepth = 32;

// Parses a text form (object Name: TClass ... end). Raises EReadError with a message that begins
// "Line <n>: " and says what was expected.
TFormObject ParseTextForm(std::string_view text);

// Encodes the tree as a binary form stream, beginning with "TPF0". Raises ERangeError for a
// tree that no stream can hold (an empty or malformed name, a name or identifier longer than
// 255 characters, a non-finite float, nesting deeper than MaxFormDepth).
std::string WriteBinaryForm(const TFormObject& root);

// Decodes a binary form stream. Raises EReadError for a missing signature, a truncated or
// damaged stream, or trailing bytes, naming the byte offset; never reads outside `bytes`.
TFormObject ReadBinaryForm(std::string_view bytes);
