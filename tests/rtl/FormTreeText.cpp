/*
 * Renders a form tree depth first into one string: an object line, its properties, its children
 * one level deeper, then "end". DescribeTree owns the string and AppendTree adds to it throughout
 * the recursion, while DescribeValue turns each property value into a kind word and its contents.
 */
#include "FormTreeText.h"

#include <cstdio>

namespace {

// Bytes outside printable ASCII appear as #nnn, so strings compare byte for byte.
std::string QuotedBytes(const std::string& text) {
    std::string quoted = "'";
    // Reading as unsigned char makes a high byte print as 128 to 255, not as a negative number.
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\'') {
            quoted += char(c);
        } else {
            // The quote is escaped as well, so it cannot look like the closing one: a'b becomes
            // 'a#39b'.
            quoted += "#" + std::to_string(c);
        }
    }
    return quoted + "'";
}

void AppendTree(const TFormObject& object, int indent, std::string& out) {
    const std::string pad(std::size_t(indent) * 2, ' ');
    out += pad + "object " + object.Name + ": " + object.ClassName + "\n";
    for (const TFormProperty& property : object.Properties)
        out += pad + "  " + property.Name + " = " + DescribeValue(property.Value) + "\n";
    for (const TFormObject& child : object.Children) AppendTree(child, indent + 1, out);
    out += pad + "end\n";
}

}  // namespace

std::string DescribeValue(const TFormValue& value) {
    switch (value.kind) {
        case TFormValue::Kind::Integer: return "int " + std::to_string(value.integer);
        case TFormValue::Kind::Float: {
            char buffer[40];
            // 17 significant digits tell any two different doubles apart; 0.1 prints as
            // 0.10000000000000001.
            std::snprintf(buffer, sizeof buffer, "float %.17g", value.real);
            return buffer;
        }
        case TFormValue::Kind::String: return "string " + QuotedBytes(value.text);
        case TFormValue::Kind::Ident: return "ident " + value.text;
        case TFormValue::Kind::Set: {
            std::string out = "set [";
            for (std::size_t i = 0; i < value.names.size(); ++i) out += (i ? ", " : "") + value.names[i];
            return out + "]";
        }
        case TFormValue::Kind::List: {
            std::string out = "list (";
            for (const TFormValue& item : value.items) out += " " + DescribeValue(item);
            return out + " )";
        }
    }
    return "?";
}

std::string DescribeTree(const TFormObject& object) {
    std::string out;
    AppendTree(object, 0, out);
    return out;
}
