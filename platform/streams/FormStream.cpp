// The binary form stream. This comment is the one description of the encoding.
//
//   stream   = "TPF0" object                       nothing may follow the root object
//   object   = name(Name) name(ClassName) property* 0x00 object* 0x00
//   property = name(Name) value
//   name     = a length byte (1..255) and that many bytes. Object, class, identifier and set
//              element names are identifiers (a letter or '_', then letters, digits, '_');
//              property names may be dotted ("Font.Height"). Since no name is empty, a zero
//              length byte where a property or a child would begin ends that list.
//   value    = a tag byte and its payload:
//     0x01 Int8    1-byte signed integer         the writer picks the smallest of the four
//     0x02 Int16   2-byte signed integer         widths that holds the value; the reader
//     0x03 Int32   4-byte signed integer         accepts any of them
//     0x04 Int64   8-byte signed integer
//     0x05 Float   8-byte IEEE 754 double, finite
//     0x06 String  a length byte and that many bytes (up to 255)
//     0x07 LString a 4-byte length and that many bytes (the writer uses it above 255)
//     0x08 Ident   name
//     0x09 Set     name* 0x00                     its elements; [] is a lone 0x00
//     0x0A List    value* 0x00                    tag 0x00 ends the list
//
// All multi-byte numbers are little-endian. The root object is at depth 1; each child object and
// each list value is one level deeper; nothing may be deeper than MaxFormDepth. Strings are
// bytes, taken as they are.
#include "FormStream.h"

#include "Exceptions.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr char Signature[4] = {'T', 'P', 'F', '0'};

enum Tag : uint8_t {
    TagEnd = 0x00,
    TagInt8 = 0x01,
    TagInt16 = 0x02,
    TagInt32 = 0x03,
    TagInt64 = 0x04,
    TagFloat = 0x05,
    TagString = 0x06,
    TagLString = 0x07,
    TagIdent = 0x08,
    TagSet = 0x09,
    TagList = 0x0A,
};

constexpr std::size_t MaxNameLength = 255;

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

// An identifier, or with allowDots a dotted one ("Font.Height").
bool IsName(std::string_view name, bool allowDots) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    bool atStart = true;
    for (char c : name) {
        if (atStart) {
            if (!IsIdentStart(c)) return false;
            atStart = false;
        } else if (c == '.' && allowDots) {
            atStart = true;
        } else if (!IsIdentChar(c)) {
            return false;
        }
    }
    return !atStart;
}

// --- writer -----------------------------------------------------------------------------

class FormWriter {
public:
    std::string Write(const TFormObject& root) {
        FOut.append(Signature, sizeof Signature);
        WriteObject(root, 1);
        return std::move(FOut);
    }

private:
    [[noreturn]] static void Refuse(const std::string& message) {
        throw ERangeError("Cannot write form stream: " + message);
    }

    static void CheckDepth(int depth) {
        if (depth > MaxFormDepth)
            Refuse("objects and lists nest deeper than " + std::to_string(MaxFormDepth) + " levels");
    }

    void WriteObject(const TFormObject& object, int depth) {
        CheckDepth(depth);
        WriteName(object.Name, false, "object name");
        WriteName(object.ClassName, false, "class name of " + object.Name);
        for (const TFormProperty& property : object.Properties) {
            WriteName(property.Name, true, "property name in " + object.Name);
            WriteValue(property.Value, depth, object.Name + "." + property.Name);
        }
        FOut.push_back(char(TagEnd));
        for (const TFormObject& child : object.Children) WriteObject(child, depth + 1);
        FOut.push_back(char(TagEnd));
    }

    void WriteName(const std::string& name, bool allowDots, const std::string& what) {
        if (!IsName(name, allowDots)) Refuse("invalid " + what + " '" + name + "'");
        FOut.push_back(char(name.size()));
        FOut += name;
    }

    void WriteLittleEndian(uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) FOut.push_back(char((value >> (8 * i)) & 0xFF));
    }

    void WriteInteger(int64_t value) {
        if (value >= INT8_MIN && value <= INT8_MAX) {
            FOut.push_back(char(TagInt8));
            WriteLittleEndian(uint64_t(value), 1);
        } else if (value >= INT16_MIN && value <= INT16_MAX) {
            FOut.push_back(char(TagInt16));
            WriteLittleEndian(uint64_t(value), 2);
        } else if (value >= INT32_MIN && value <= INT32_MAX) {
            FOut.push_back(char(TagInt32));
            WriteLittleEndian(uint64_t(value), 4);
        } else {
            FOut.push_back(char(TagInt64));
            WriteLittleEndian(uint64_t(value), 8);
        }
    }

    void WriteValue(const TFormValue& value, int depth, const std::string& where) {
        switch (value.kind) {
            case TFormValue::Kind::Integer: WriteInteger(value.integer); return;
            case TFormValue::Kind::Float: {
                if (!std::isfinite(value.real)) Refuse("non-finite float in " + where);
                uint64_t bits = 0;
                std::memcpy(&bits, &value.real, sizeof bits);
                FOut.push_back(char(TagFloat));
                WriteLittleEndian(bits, 8);
                return;
            }
            case TFormValue::Kind::String:
                if (value.text.size() <= 255) {
                    FOut.push_back(char(TagString));
                    WriteLittleEndian(value.text.size(), 1);
                } else {
                    if (value.text.size() > std::numeric_limits<uint32_t>::max())
                        Refuse("string longer than 4 GiB in " + where);
                    FOut.push_back(char(TagLString));
                    WriteLittleEndian(value.text.size(), 4);
                }
                FOut += value.text;
                return;
            case TFormValue::Kind::Ident:
                FOut.push_back(char(TagIdent));
                WriteName(value.text, false, "identifier in " + where);
                return;
            case TFormValue::Kind::Set:
                FOut.push_back(char(TagSet));
                for (const std::string& name : value.names) WriteName(name, false, "set element in " + where);
                FOut.push_back(char(TagEnd));
                return;
            case TFormValue::Kind::List:
                CheckDepth(depth + 1);
                FOut.push_back(char(TagList));
                for (const TFormValue& item : value.items) WriteValue(item, depth + 1, where);
                FOut.push_back(char(TagEnd));
                return;
        }
        Refuse("unknown value kind in " + where);
    }

    std::string FOut;
};

// --- reader -----------------------------------------------------------------------------

class FormReader {
public:
    explicit FormReader(std::string_view bytes) : FBytes(bytes) {}

    TFormObject Read() {
        if (FBytes.size() < sizeof Signature || std::memcmp(FBytes.data(), Signature, sizeof Signature) != 0)
            throw EReadError("Invalid form stream: expected the signature \"TPF0\" at byte offset 0");
        FPos = sizeof Signature;
        TFormObject root = ReadObject(1);
        if (FPos != FBytes.size())
            Damaged(FPos, "end of stream after the root object, found " + std::to_string(FBytes.size() - FPos) +
                              " trailing bytes");
        return root;
    }

private:
    [[noreturn]] static void Damaged(std::size_t offset, const std::string& expected) {
        throw EReadError("Damaged form stream at byte offset " + std::to_string(offset) + ": expected " + expected);
    }

    [[noreturn]] static void Truncated(std::size_t offset, const std::string& expected) {
        throw EReadError("Truncated form stream at byte offset " + std::to_string(offset) + ": expected " + expected +
                         ", found end of stream");
    }

    std::size_t Remaining() const { return FBytes.size() - FPos; }

    uint8_t ReadByte(const std::string& what) {
        if (Remaining() < 1) Truncated(FPos, what);
        return static_cast<uint8_t>(FBytes[FPos++]);
    }

    // `of` names the property whose value is being read.
    std::string_view ReadBytes(std::size_t count, const std::string& what, const std::string& of = {}) {
        if (Remaining() < count)
            Truncated(FBytes.size(),
                      what + " (" + std::to_string(count) + " bytes from offset " + std::to_string(FPos) + ")" + of);
        std::string_view result = FBytes.substr(FPos, count);
        FPos += count;
        return result;
    }

    uint64_t ReadLittleEndian(int count, const std::string& what) {
        std::string_view raw = ReadBytes(std::size_t(count), what);
        uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(raw[i]);
        return value;
    }

    // Reads the length byte of a name; zero (the end of a list) gives false.
    bool ReadOptionalName(std::string& name, bool allowDots, const std::string& what) {
        const std::size_t start = FPos;
        const uint8_t length = ReadByte(what);
        if (length == 0) return false;
        name = std::string(ReadBytes(length, what));
        if (!IsName(name, allowDots)) Damaged(start, what + ", found an invalid name");
        return true;
    }

    std::string ReadName(bool allowDots, const std::string& what) {
        const std::size_t start = FPos;
        std::string name;
        if (!ReadOptionalName(name, allowDots, what)) Damaged(start, what + ", found length 0");
        return name;
    }

    static void CheckDepth(std::size_t offset, int depth) {
        if (depth > MaxFormDepth)
            Damaged(offset, "at most " + std::to_string(MaxFormDepth) + " levels of nested objects and lists");
    }

    TFormObject ReadObject(int depth) {
        CheckDepth(FPos, depth);
        TFormObject object;
        object.Name = ReadName(false, "an object name");
        object.ClassName = ReadName(false, "the class name of " + object.Name);
        std::string propertyName;
        while (ReadOptionalName(propertyName, true,
                                "a property name of " + object.Name + " or the end of its properties")) {
            TFormProperty property;
            property.Name = std::move(propertyName);
            const std::string where = object.Name + "." + property.Name;
            property.Value = ReadValue(depth, "a value for " + where, " of " + where);
            object.Properties.push_back(std::move(property));
        }
        for (;;) {
            if (Remaining() < 1) Truncated(FPos, "a child of " + object.Name + " or the end of its children");
            if (FBytes[FPos] == 0) {
                ++FPos;
                return object;
            }
            object.Children.push_back(ReadObject(depth + 1));
        }
    }

    TFormValue ReadValue(int depth, const std::string& what, const std::string& of) {
        const std::size_t start = FPos;
        const uint8_t tag = ReadByte(what);
        TFormValue value;
        switch (tag) {
            case TagInt8: value.integer = int8_t(ReadLittleEndian(1, "an 8-bit integer" + of)); return value;
            case TagInt16: value.integer = int16_t(ReadLittleEndian(2, "a 16-bit integer" + of)); return value;
            case TagInt32: value.integer = int32_t(ReadLittleEndian(4, "a 32-bit integer" + of)); return value;
            case TagInt64: value.integer = int64_t(ReadLittleEndian(8, "a 64-bit integer" + of)); return value;
            case TagFloat: {
                const uint64_t bits = ReadLittleEndian(8, "an 8-byte float" + of);
                value.kind = TFormValue::Kind::Float;
                std::memcpy(&value.real, &bits, sizeof bits);
                if (!std::isfinite(value.real)) Damaged(start + 1, "a finite float" + of);
                return value;
            }
            case TagString: {
                const std::size_t length = ReadLittleEndian(1, "a string length" + of);
                value.kind = TFormValue::Kind::String;
                value.text = std::string(ReadBytes(length, "string contents", of));
                return value;
            }
            case TagLString: {
                const std::size_t length = ReadLittleEndian(4, "a long string length" + of);
                value.kind = TFormValue::Kind::String;
                value.text = std::string(ReadBytes(length, "string contents", of));
                return value;
            }
            case TagIdent:
                value.kind = TFormValue::Kind::Ident;
                value.text = ReadName(false, "an identifier" + of);
                return value;
            case TagSet: {
                value.kind = TFormValue::Kind::Set;
                std::string element;
                while (ReadOptionalName(element, false, "a set element or the end of the set" + of))
                    value.names.push_back(std::move(element));
                return value;
            }
            case TagList:
                CheckDepth(start, depth + 1);
                value.kind = TFormValue::Kind::List;
                for (;;) {
                    if (Remaining() < 1) Truncated(FPos, "a list item or the end of the list" + of);
                    if (FBytes[FPos] == TagEnd) {
                        ++FPos;
                        return value;
                    }
                    value.items.push_back(ReadValue(depth + 1, "a list item" + of, of));
                }
            default: Damaged(start, what + ", found unknown value tag " + std::to_string(tag));
        }
    }

    std::string_view FBytes;
    std::size_t FPos = 0;
};

}  // namespace

std::string WriteBinaryForm(const TFormObject& root) { return FormWriter().Write(root); }

TFormObject ReadBinaryForm(std::string_view bytes) { return FormReader(bytes).Read(); }
