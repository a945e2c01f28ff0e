/*
 * Two trees are walked side by side, each object's names and counts first, then its properties and
 * its children in order, and the first difference ends the walk, so the same properties in another
 * order make unequal trees.
 */
#include "FormTreeEquality.h"

#include <bit>
#include <cstdint>

namespace {

bool SameValue(const TFormValue& a, const TFormValue& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case TFormValue::Kind::Integer: return a.integer == b.integer;
        // Comparing bits lets a NaN equal itself and tells -0.0 from 0.0, both of which == would
        // get wrong here.
        case TFormValue::Kind::Float: return std::bit_cast<uint64_t>(a.real) == std::bit_cast<uint64_t>(b.real);
        case TFormValue::Kind::String:
        case TFormValue::Kind::Ident: return a.text == b.text;
        case TFormValue::Kind::Set: return a.names == b.names;
        case TFormValue::Kind::List:
            if (a.items.size() != b.items.size()) return false;
            for (std::size_t i = 0; i < a.items.size(); ++i)
                if (!SameValue(a.items[i], b.items[i])) return false;
            return true;
    }
    return false;
}

}  // namespace

bool SameTree(const TFormObject& a, const TFormObject& b) {
    // The counts must match before the loops below, which index both trees by the size of a.
    if (a.Name != b.Name || a.ClassName != b.ClassName || a.Properties.size() != b.Properties.size() ||
        a.Children.size() != b.Children.size())
        return false;
    for (std::size_t i = 0; i < a.Properties.size(); ++i)
        if (a.Properties[i].Name != b.Properties[i].Name || !SameValue(a.Properties[i].Value, b.Properties[i].Value))
            return false;
    for (std::size_t i = 0; i < a.Children.size(); ++i)
        if (!SameTree(a.Children[i], b.Children[i])) return false;
    return true;
}
