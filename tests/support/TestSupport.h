// What the tests of the class library, the control and the demo share: the platform started on
// Qt's offscreen platform, timers whose ticks the test fires, recorded exception reports, and
// forms built from a text form.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Backend.h"
#include "TForm.h"
#include "TTimer.h"

// Timers that run only when the test says so.
class TManualTimers : public ITimerService {
public:
    uintptr_t StartTimer(TTimer* timer, unsigned intervalMs) override;
    void StopTimer(uintptr_t id) override;

    bool Running(const TTimer* timer) const;
    unsigned Interval(const TTimer* timer) const;  // of the running countdown; 0 if none
    int Starts() const { return starts_; }
    // One tick of a running timer, delivered as the toolkit would deliver it.
    void Fire(TTimer* timer);
    // When set, no timer can be had.
    bool Exhausted = false;

private:
    struct Entry {
        TTimer* Timer;
        unsigned Interval;
    };
    std::map<uintptr_t, Entry> running_;
    uintptr_t next_ = 1;
    int starts_ = 0;
};

struct TReport {
    std::string Caption;
    std::string Text;
};

TManualTimers& Timers();
std::vector<TReport>& Reports();

// Handles what is queued for the toolkit (paint events, posted callbacks, focus changes).
void ProcessEvents();

// A form read from a text form at run time ("object Name: TTestForm ... end").
class TTestForm : public TForm {
    TAVIK_CLASS(TTestForm)
public:
    TTestForm(TComponent* AOwner, std::string_view textForm);
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindComponent(name));
    }
};

// Builds, shows and activates a test form; its window exists and has the focus.
std::unique_ptr<TTestForm> ShowTestForm(std::string_view textForm);
// Shows a form and waits until its window is active.
void ShowAndActivate(TForm& form);

class QWidget;
// The one toolkit widget of the top-level window a window lies in: Qt's input for any window of
// the library goes there.
QWidget* TopLevelWidget(const TWinControl& control);
// Where a client point of a window lies in its top-level widget.
TPoint TopLevelPoint(const TWinControl& control, int x, int y);

// A pixel of a window's client area as 0x00RRGGBB, as its top-level window shows it.
uint32_t ClientPixel(const TWinControl& control, int x, int y);
// The pixels of a rectangle of a window's client area, row by row, as ClientPixel reads each
// (the top-level window's pixels are looked up once).
std::vector<uint32_t> ClientPixels(const TWinControl& control, const TRect& rect);
// A pixel of a window, border included (0, 0 is its top-left corner), as 0x00RRGGBB.
uint32_t WindowPixel(const TWinControl& control, int x, int y);
// The pixels of a window's whole area, border included, row by row, as 0x00RRGGBB.
std::vector<uint32_t> WindowPixels(const TWinControl& control);
