// A property value as a form holds it: what a published property's setter is given, whichever
// form (text or binary stream) it was read from.
#pragma once

#include <cstdint>
#include <string>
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
