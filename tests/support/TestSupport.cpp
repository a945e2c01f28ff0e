/*
 * Gives tests control over time, events and pixels. Timers are entries in a map that tick only
 * through Fire, and Timers() and Reports() each hand out one object shared by the whole test
 * program, so their state carries over between tests unless cleared. ShowTestForm builds a form
 * from text, creates its handle, then activates it; the pixel readers shift control coordinates by
 * an origin and read the surface.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "Dispatch.h"
#include "TApplication.h"
#include "TReader.h"

uintptr_t TManualTimers::StartTimer(TTimer* timer, unsigned intervalMs) {
    // Ids count up from 1, so 0 can only mean failure. A refused start is not counted in starts_.
    if (Exhausted) return 0;
    ++starts_;
    const uintptr_t id = next_++;
    running_[id] = Entry{timer, intervalMs};
    return id;
}

void TManualTimers::StopTimer(uintptr_t id) { running_.erase(id); }

bool TManualTimers::Running(const TTimer* timer) const {
    for (const auto& [id, e] : running_)
        if (e.Timer == timer) return true;
    return false;
}

unsigned TManualTimers::Interval(const TTimer* timer) const {
    // If a timer has several countdowns, the one with the lowest id answers, since the map is
    // ordered by id.
    for (const auto& [id, e] : running_)
        if (e.Timer == timer) return e.Interval;
    return 0;
}

void TManualTimers::Fire(TTimer* timer) {
    // A stopped timer is skipped. No iterator is held during delivery, so the handler may stop or
    // restart timers.
    if (Running(timer)) DeliverTimer(timer);
}

TManualTimers& Timers() {
    static TManualTimers timers;
    return timers;
}

std::vector<TReport>& Reports() {
    static std::vector<TReport> reports;
    return reports;
}

void ProcessEvents() {
    // Handling one event can queue others; the further rounds pick those up.
    for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

const TClassInfo& TTestForm::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TTestForm>("TTestForm", &TForm::StaticClassInfo(), [](auto&) {});
    return info;
}

TTestForm::TTestForm(TComponent* AOwner, std::string_view textForm) : TForm(AOwner) {
    TReader(*this).ReadRootComponent(ParseTextForm(textForm));
}

void ShowAndActivate(TForm& form) {
    form.Show();
    auto* window = static_cast<QWidget*>(form.Peer()->NativeHandle());
    // Gives up after 100 rounds without reporting it, so a test that depends on focus has to check
    // it.
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) {
        window->activateWindow();
        QApplication::processEvents();
    }
    ProcessEvents();
}

std::unique_ptr<TTestForm> ShowTestForm(std::string_view textForm) {
    auto form = std::make_unique<TTestForm>(Application, textForm);
    form->HandleNeeded();
    ShowAndActivate(*form);
    return form;
}

QWidget* TopLevelWidget(const TWinControl& control) {
    return static_cast<QWidget*>(control.TopWindow()->Peer()->NativeHandle());
}

TPoint TopLevelPoint(const TWinControl& control, int x, int y) {
    const TPoint o = control.ClientOrigin();
    // The sums are narrowed to 16 bits, so they must lie within -32768 to 32767.
    return TPoint{int16_t(o.x + x), int16_t(o.y + y)};
}

uint32_t ClientPixel(const TWinControl& control, int x, int y) {
    const TPoint o = control.ClientOrigin();
    // The mask drops the top byte: 0xFFFF0000 reads as 0xFF0000.
    return control.Surface().Pixel(x + o.x, y + o.y) & 0x00FFFFFF;
}

std::vector<uint32_t> ClientPixels(const TWinControl& control, const TRect& rect) {
    const TSurface& surface = control.Surface();
    const TPoint o = control.ClientOrigin();
    std::vector<uint32_t> pixels;
    // Without the clamp, a negative width or height would convert to a huge size_t; such a
    // rectangle yields an empty result.
    pixels.reserve(size_t(std::max(0, rect.Width())) * size_t(std::max(0, rect.Height())));
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) pixels.push_back(surface.Pixel(x + o.x, y + o.y) & 0x00FFFFFF);
    return pixels;
}

uint32_t WindowPixel(const TWinControl& control, int x, int y) {
    const TPoint o = control.WindowOrigin();
    return control.Surface().Pixel(x + o.x, y + o.y) & 0x00FFFFFF;
}

std::vector<uint32_t> WindowPixels(const TWinControl& control) {
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(control.Width()) * size_t(control.Height()));
    // Pixel (x, y) ends up at index y * Width() + x.
    for (int y = 0; y < control.Height(); ++y)
        for (int x = 0; x < control.Width(); ++x) pixels.push_back(WindowPixel(control, x, y));
    return pixels;
}
