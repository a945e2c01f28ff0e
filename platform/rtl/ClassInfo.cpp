/*
 * Looks up run-time class information and turns parsed form values into typed property values.
 * Lookups walk from a class through its Parent links, and a separate registry finds classes by
 * name. The setters that TClassBuilder makes call the ValueAs functions, which check the kind of
 * value and its range before the property is touched and raise EReadError on a mismatch. Events
 * and component references are resolved by name against the root in the read context.
 */
#include "ClassInfo.h"

#include <map>

#include "TColor.h"
#include "TComponent.h"
#include "Types.h"

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const {
    // A derived class's entry hides an inherited one of the same name. The result points into the
    // class's own vector, so adding properties later could leave it dangling.
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TPropInfo& p : c->Properties)
            if (p.Name == name) return &p;
    return nullptr;
}

const TFieldInfo* TClassInfo::FindField(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TFieldInfo& f : c->Fields)
            if (f.Name == name) return &f;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        for (const TMethodInfo& m : c->Methods)
            if (m.Name == name) return &m;
    return nullptr;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    // Classes are compared by address, not by name, and a class counts as inheriting from itself.
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (c == &other) return true;
    return false;
}

static std::map<std::string, const TClassInfo*, std::less<>>& ClassRegistry() {
    // Built on first use, so classes may register from static initialisers in whatever order these
    // run. The transparent comparison lets FindClass search by string_view without making a
    // string.
    static std::map<std::string, const TClassInfo*, std::less<>> registry;
    return registry;
}

// The registry keeps the address only, so the info must outlive it; a second registration under
// the same name replaces the first.
void RegisterClass(const TClassInfo& info) { ClassRegistry()[std::string(info.Name)] = &info; }

const TClassInfo* FindClass(std::string_view name) {
    auto& registry = ClassRegistry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

[[noreturn]] static void InvalidValue() { throw EReadError("Invalid property value"); }

int64_t ValueAsInteger(const TFormValue& v, int64_t min, int64_t max) {
    // TClassBuilder passes the limits of the setter's argument type, so its cast afterwards cannot
    // cut the value: 40000 for an int16_t is refused here.
    if (v.kind != TFormValue::Kind::Integer || v.integer < min || v.integer > max) InvalidValue();
    return v.integer;
}

double ValueAsFloat(const TFormValue& v) {
    if (v.kind == TFormValue::Kind::Float) return v.real;
    // A whole number is accepted for a float property.
    if (v.kind == TFormValue::Kind::Integer) return double(v.integer);
    InvalidValue();
}

bool ValueAsBoolean(const TFormValue& v) {
    if (v.kind == TFormValue::Kind::Ident) {
        if (v.text == "True") return true;
        if (v.text == "False") return false;
    }
    InvalidValue();
}

int ValueAsEnum(const TFormValue& v, const TNameList& names) {
    if (v.kind == TFormValue::Kind::Ident)
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == v.text) return int(i);
    InvalidValue();
}

uint32_t ValueAsSet(const TFormValue& v, const TNameList& names) {
    if (v.kind != TFormValue::Kind::Set) InvalidValue();
    uint32_t bits = 0;
    for (const std::string& element : v.names) {
        size_t i = 0;
        while (i < names.size() && names[i] != element) ++i;
        // The mask has 32 bits, so a name at position 32 or later is refused like an unknown one.
        // Positions 0 and 2 give 1 | 4 = 5.
        if (i == names.size() || i >= 32) InvalidValue();
        bits |= 1u << i;
    }
    return bits;
}

char ValueAsChar(const TFormValue& v) {
    if (v.kind == TFormValue::Kind::String && v.text.size() == 1) return v.text[0];
    if (v.kind == TFormValue::Kind::Integer && v.integer >= 0 && v.integer <= 255) return char(uint8_t(v.integer));
    InvalidValue();
}

const std::string& ValueAsString(const TFormValue& v) {
    if (v.kind != TFormValue::Kind::String) InvalidValue();
    // The reference is into the stream value and is good only as long as that lives.
    return v.text;
}

int32_t ValueAsColor(const TFormValue& v) {
    if (v.kind == TFormValue::Kind::Integer && v.integer >= INT32_MIN && v.integer <= INT32_MAX)
        return int32_t(v.integer);
    TColor color;
    if (v.kind == TFormValue::Kind::Ident && IdentToColor(v.text, color)) return color;
    InvalidValue();
}

int16_t ValueAsCursor(const TFormValue& v) {
    if (v.kind == TFormValue::Kind::Integer) return int16_t(ValueAsInteger(v, INT16_MIN, INT16_MAX));
    if (v.kind == TFormValue::Kind::Ident) {
        if (v.text == "crDefault") return crDefault;
        if (v.text == "crDrag") return crDrag;
    }
    InvalidValue();
}

std::vector<std::string> ValueAsStrings(const TFormValue& v) {
    if (v.kind != TFormValue::Kind::List) InvalidValue();
    std::vector<std::string> lines;
    for (const TFormValue& item : v.items) lines.push_back(ValueAsString(item));
    return lines;
}

TNotifyEvent BindStreamMethod(const TFormValue& v, const TReadContext& ctx) {
    if (v.kind != TFormValue::Kind::Ident || !ctx.Root) InvalidValue();
    // The lookup starts at the root's actual class, so methods of the derived form are found. The
    // event made by TClassBuilder holds the root's address and must not be called after the root
    // is gone.
    const TMethodInfo* method = ctx.Root->ClassInfo().FindMethod(v.text);
    if (!method) throw EReadError("Method " + v.text + " not found");
    return method->Bind(*ctx.Root);
}

TComponent* FindStreamReference(const TFormValue& v, const TReadContext& ctx, const TClassInfo& expected) {
    // Tested before the root, so a reference can be cleared even without one.
    if (v.kind == TFormValue::Kind::Ident && v.text == "nil") return nullptr;
    if (v.kind != TFormValue::Kind::Ident || !ctx.Root) InvalidValue();
    TComponent* c = ctx.Root->FindComponent(v.text);
    if (!c) throw EReadError("Component " + v.text + " not found");
    // TClassBuilder's Reference casts the result statically to the expected class; this check is
    // what makes that cast valid.
    if (!c->ClassInfo().InheritsFrom(expected)) InvalidValue();
    return c;
}
