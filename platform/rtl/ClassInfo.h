// Run-time class information: each class that a form stream may name registers, beside its
// constructor, its factory, its published properties (name -> setter, with the default the
// type information records), and for forms its published fields and methods. The form reader
// uses nothing else.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Events.h"
#include "Exceptions.h"
#include "FormValue.h"

class TObject;
class TPersistent;
class TComponent;
class TClassInfo;

// What a property write knows about the stream being read.
struct TReadContext {
    TComponent* Root = nullptr;       // the form whose stream is read (binds methods)
    TComponent* Component = nullptr;  // the component whose properties are read
};

enum class TPropKind { Integer, Float, Boolean, Enum, Set, Char, String, Color, Event, Object, Strings, Cursor };

using TNameList = std::vector<std::string_view>;

struct TPropInfo {
    std::string_view Name;
    TPropKind Kind = TPropKind::Integer;
    std::optional<int64_t> Default;    // recorded default of an ordinal property
    const TNameList* Names = nullptr;  // identifiers of an Enum (by value) or a Set (by bit)
    std::function<void(TPersistent&, const TFormValue&, const TReadContext&)> Write;
    std::function<TPersistent*(TPersistent&)> Object;  // for Object properties: the sub-object
};

struct TFieldInfo {
    std::string_view Name;
    const TClassInfo* Class = nullptr;
    std::function<void(TPersistent& owner, TComponent* value)> Bind;
};

struct TMethodInfo {
    std::string_view Name;
    std::function<TNotifyEvent(TPersistent& self)> Bind;
};

class TClassInfo {
public:
    std::string_view Name;
    const TClassInfo* Parent = nullptr;
    TComponent* (*Create)(TComponent* owner) = nullptr;  // null: not creatable from a stream
    std::vector<TPropInfo> Properties;                   // in declaration order
    std::vector<TFieldInfo> Fields;
    std::vector<TMethodInfo> Methods;

    const TPropInfo* FindProperty(std::string_view name) const;  // own first, then inherited
    const TFieldInfo* FindField(std::string_view name) const;
    const TMethodInfo* FindMethod(std::string_view name) const;
    bool InheritsFrom(const TClassInfo& other) const;
};

// Classes a stream may name without a field of that class.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

// Conversions of stream values; each raises EReadError("Invalid property value") on a mismatch.
int64_t ValueAsInteger(const TFormValue& v, int64_t min, int64_t max);
double ValueAsFloat(const TFormValue& v);
bool ValueAsBoolean(const TFormValue& v);
int ValueAsEnum(const TFormValue& v, const TNameList& names);
uint32_t ValueAsSet(const TFormValue& v, const TNameList& names);
char ValueAsChar(const TFormValue& v);
const std::string& ValueAsString(const TFormValue& v);
int32_t ValueAsColor(const TFormValue& v);
int16_t ValueAsCursor(const TFormValue& v);
std::vector<std::string> ValueAsStrings(const TFormValue& v);

// The published method of the root that a stream names, bound as a notify event.
TNotifyEvent BindStreamMethod(const TFormValue& v, const TReadContext& ctx);
// The component of the root that a stream names, checked against the expected class.
TComponent* FindStreamReference(const TFormValue& v, const TReadContext& ctx, const TClassInfo& expected);
template <class Ref>
TComponent* ResolveStreamReference(const TFormValue& v, const TReadContext& ctx) {
    return FindStreamReference(v, ctx, Ref::StaticClassInfo());
}

// Fills a TClassInfo for class T with typed setters.
template <class T>
class TClassBuilder {
public:
    explicit TClassBuilder(TClassInfo& info) : FInfo(info) {}

    void Creatable() {
        FInfo.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    }

    // Setters may be members of T or of a base class of T (republished properties).
    template <class C, class Arg>
    void Integer(std::string_view name, void (C::*set)(Arg), std::optional<int64_t> def = {}) {
        Add(name, TPropKind::Integer, def, [set](T& t, const TFormValue& v, const TReadContext&) {
            (static_cast<C&>(t).*set)(
                static_cast<Arg>(ValueAsInteger(v, std::numeric_limits<Arg>::min(), std::numeric_limits<Arg>::max())));
        });
    }
    template <class C>
    void Float(std::string_view name, void (C::*set)(double)) {
        Add(name, TPropKind::Float, {},
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsFloat(v)); });
    }
    template <class C>
    void Boolean(std::string_view name, void (C::*set)(bool), std::optional<bool> def = {}) {
        Add(name, TPropKind::Boolean, def ? std::optional<int64_t>(*def) : std::nullopt,
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsBoolean(v)); });
    }
    template <class C, class E>
    void Enum(std::string_view name, void (C::*set)(E), const TNameList& names, std::optional<int64_t> def = {}) {
        Add(
            name, TPropKind::Enum, def,
            [set, &names](T& t, const TFormValue& v, const TReadContext&) {
                (static_cast<C&>(t).*set)(static_cast<E>(ValueAsEnum(v, names)));
            },
            &names);
    }
    template <class C, class S>
    void Set(std::string_view name, void (C::*set)(S), const TNameList& names) {
        Add(
            name, TPropKind::Set, {},
            [set, &names](T& t, const TFormValue& v, const TReadContext&) {
                (static_cast<C&>(t).*set)(static_cast<S>(ValueAsSet(v, names)));
            },
            &names);
    }
    template <class C>
    void Char(std::string_view name, void (C::*set)(char), std::optional<char> def = {}) {
        Add(name, TPropKind::Char, def ? std::optional<int64_t>(uint8_t(*def)) : std::nullopt,
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsChar(v)); });
    }
    template <class C>
    void String(std::string_view name, void (C::*set)(const std::string&)) {
        Add(name, TPropKind::String, {},
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsString(v)); });
    }
    template <class C>
    void Color(std::string_view name, void (C::*set)(int32_t), std::optional<int32_t> def = {}) {
        Add(name, TPropKind::Color, def ? std::optional<int64_t>(*def) : std::nullopt,
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsColor(v)); });
    }
    template <class C>
    void Cursor(std::string_view name, void (C::*set)(int16_t), std::optional<int16_t> def = {}) {
        Add(name, TPropKind::Cursor, def ? std::optional<int64_t>(*def) : std::nullopt,
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsCursor(v)); });
    }
    // A notify event: the stream names a published method of the root.
    template <class C>
    void Event(std::string_view name, TNotifyEvent C::*field) {
        Add(name, TPropKind::Event, {}, [field](T& t, const TFormValue& v, const TReadContext& ctx) {
            static_cast<C&>(t).*field = BindStreamMethod(v, ctx);
        });
    }
    // An event of another shape: published, but a stream can bind only notify methods to it.
    void UnbindableEvent(std::string_view name) {
        Add(name, TPropKind::Event, {},
            [](T&, const TFormValue&, const TReadContext&) { throw EReadError("Invalid property value"); });
    }
    // A property holding a sub-object whose own properties the stream sets ("Font.Height").
    template <class C, class Sub>
    void Object(std::string_view name, Sub* (C::*get)() const) {
        TPropInfo p;
        p.Name = name;
        p.Kind = TPropKind::Object;
        p.Object = [get](TPersistent& t) -> TPersistent* { return (static_cast<const C&>(static_cast<T&>(t)).*get)(); };
        FInfo.Properties.push_back(std::move(p));
    }
    // A reference to another component of the form, by name; resolved once the form is read.
    template <class C, class Ref>
    void Reference(std::string_view name, void (C::*set)(Ref*)) {
        Add(name, TPropKind::Object, {}, [set](T& t, const TFormValue& v, const TReadContext& ctx) {
            (static_cast<C&>(t).*set)(static_cast<Ref*>(ResolveStreamReference<Ref>(v, ctx)));
        });
    }
    template <class C>
    void Strings(std::string_view name, void (C::*set)(const std::vector<std::string>&)) {
        Add(name, TPropKind::Strings, {},
            [set](T& t, const TFormValue& v, const TReadContext&) { (static_cast<C&>(t).*set)(ValueAsStrings(v)); });
    }
    template <class F>
    void Field(std::string_view name, F* T::*field) {
        FInfo.Fields.push_back(TFieldInfo{name, &F::StaticClassInfo(), [field](TPersistent& owner, TComponent* value) {
                                              static_cast<T&>(owner).*field = static_cast<F*>(value);
                                          }});
    }
    void Method(std::string_view name, void (T::*method)(TObject*)) {
        FInfo.Methods.push_back(TMethodInfo{name, [method](TPersistent& self) -> TNotifyEvent {
                                                T* object = &static_cast<T&>(self);
                                                return [object, method](TObject* sender) { (object->*method)(sender); };
                                            }});
    }

private:
    void Add(std::string_view name, TPropKind kind, std::optional<int64_t> def,
             std::function<void(T&, const TFormValue&, const TReadContext&)> write, const TNameList* names = nullptr) {
        TPropInfo p;
        p.Name = name;
        p.Kind = kind;
        p.Default = def;
        p.Names = names;
        p.Write = [write = std::move(write)](TPersistent& t, const TFormValue& v, const TReadContext& c) {
            write(static_cast<T&>(t), v, c);
        };
        FInfo.Properties.push_back(std::move(p));
    }

    TClassInfo& FInfo;
};

template <class T, class Fill>
TClassInfo MakeClassInfo(std::string_view name, const TClassInfo* parent, Fill fill) {
    TClassInfo info;
    info.Name = name;
    info.Parent = parent;
    TClassBuilder<T> builder(info);
    fill(builder);
    return info;
}

// Declares the class information of a class; define StaticClassInfo() in the class's source.
#define TAVIK_CLASS(Class)                                                     \
public:                                                                        \
    static const TClassInfo& StaticClassInfo();                                \
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); } \
                                                                               \
private:
