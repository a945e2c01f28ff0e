// Form streams: the description of a form and its components, as a human-editable text form and
// as the binary stream (signature "TPF0") that programs embed and TReader reads. Both forms
// decode into the same tree; the binary encoding is documented in FormStream.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TFormValue {
    enum class Kind : uint8_t {
        Integer,  // 42, -7
        Float,    // 0.001, 1e5, 10000.0
        String,   // 'text' (with '' for a quote and #nn for a character code)
        Ident,    // True, False, clSilver, taCenter, FormDblClick
        Set,      // [biSystemMenu, biMinimize] or []
        List,     // ( 'line one' 'line two' ), items of any kind
    };

    Kind kind = Kind::Integer;
    int64_t integer = 0;
    double real = 0;
    std::string text;                // String and Ident
    std::vector<std::string> names;  // Set elements
    std::vector<TFormValue> items;   // List items
};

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

// Parses a text form (object Name: TClass ... end). Raises EReadError naming the line.
TFormObject ParseTextForm(std::string_view text);

// Encodes the tree as a binary form stream, beginning with "TPF0".
std::string WriteBinaryForm(const TFormObject& root);

// Decodes a binary form stream. Raises EReadError for a missing signature, a truncated or
// damaged stream, or trailing bytes; never reads outside `bytes`.
TFormObject ReadBinaryForm(std::string_view bytes);
