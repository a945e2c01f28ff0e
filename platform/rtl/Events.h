// Event types: a callback with its object, called with the object that fires it as Sender.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Types.h"

class TObject;

// An event property: a callback held like std::function, but one pointer wide while unassigned.
// Every control has a dozen or more event properties and most of them stay unassigned, so the
// callback itself is kept apart, only when one is assigned.
template <class Signature>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> &&
                                                std::is_invocable_r_v<R, F&, Args...>>>
    TEvent(F&& f) {
        Function function(std::forward<F>(f));
        if (function) FFunction = std::make_unique<Function>(std::move(function));
    }
    TEvent(const TEvent& other) : FFunction(other.FFunction ? std::make_unique<Function>(*other.FFunction) : nullptr) {}
    TEvent(TEvent&&) noexcept = default;
    TEvent& operator=(const TEvent& other) {
        if (this != &other) FFunction = other.FFunction ? std::make_unique<Function>(*other.FFunction) : nullptr;
        return *this;
    }
    TEvent& operator=(TEvent&&) noexcept = default;
    TEvent& operator=(std::nullptr_t) {
        FFunction.reset();
        return *this;
    }

    explicit operator bool() const { return FFunction != nullptr; }
    R operator()(Args... args) const {
        if (!FFunction) throw std::bad_function_call();
        return (*FFunction)(std::forward<Args>(args)...);
    }

private:
    std::unique_ptr<Function> FFunction;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
using TKeyEvent = TEvent<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int16_t X, int16_t Y)>;
using TMouseWheelEvent =
    TEvent<void(TObject* Sender, TShiftState Shift, int Delta, int16_t X, int16_t Y, bool& Handled)>;

enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y)>;
using TDragOverEvent =
    TEvent<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y, TDragState State, bool& Accept)>;
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int16_t X, int16_t Y)>;

// Binds a method of an object as a notify event: Method(this, &TForm1::Button1Click).
template <class C>
TNotifyEvent Method(C* object, void (C::*method)(TObject*)) {
    return [object, method](TObject* sender) { (object->*method)(sender); };
}

// Calls an event if it is assigned.
template <class Event, class... Args>
void Fire(const Event& event, Args&&... args) {
    if (event) event(std::forward<Args>(args)...);
}
