// Event types: a callback with its object, called with the object that fires it as Sender.
#pragma once

#include <cstdint>
#include <functional>

#include "Types.h"

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int16_t X, int16_t Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int16_t X, int16_t Y)>;

enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y)>;
using TDragOverEvent = std::function<void(TObject* Sender, TObject* Source, int16_t X, int16_t Y,
                                          TDragState State, bool& Accept)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int16_t X, int16_t Y)>;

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
