// A spin button held for 100,000 ticks: every tick steps exactly once, the value comes out exact,
// and the memory in use stays flat.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (g++ installs no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "OneSpinEditForm.h"
#include "SpinEditInvariants.h"
#include "TTavikSpinEditProbes.h"

namespace {

// The heap bytes in use now, from the allocator that the build runs on.
size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST_F(OneSpinEditForm, ASpinButtonHeldFor100000TicksEndsExactWithFlatMemory) {
    constexpr int kTicks = 100000, kWindow = 1000;
    // Far more than any cache that fills once, far less than a byte per tick.
    constexpr size_t kSlack = 64 * 1024;
    int changes = 0;
    E->OnChange = [&changes](TObject*) { ++changes; };
    const double start = E->Value();
    ASSERT_EQ(E->Increment(), 1);

    PressUp();
    size_t firstMost = 0, lastLeast = std::numeric_limits<size_t>::max();
    for (int tick = 1; tick <= kTicks; ++tick) {
        Tick();
        ProcessEvents();  // the loop runs between ticks, as in the program
        if (tick <= kWindow) firstMost = std::max(firstMost, HeapBytesInUse());
        if (tick > kTicks - kWindow) lastLeast = std::min(lastLeast, HeapBytesInUse());
    }
    std::printf("soak: heap in use at most %zu bytes over the first %d ticks, at least %zu over the last\n", firstMost,
                kWindow, lastLeast);
    EXPECT_TRUE(Probe(E).Spinning());
    EXPECT_TRUE(TimerRunning()) << "still repeating";
    ReleaseUp();

    EXPECT_EQ(E->Value(), start + kTicks + 1) << "one step at the press and one for each tick";
    EXPECT_EQ(changes, kTicks + 1);
    EXPECT_EQ(BrokenInvariant(*E), "");
    EXPECT_FALSE(Probe(E).Spinning());
    EXPECT_FALSE(TimerRunning());
    EXPECT_LE(lastLeast, firstMost + kSlack) << "heap in use over the first " << kWindow << " ticks at most "
                                             << firstMost << " bytes, over the last at least " << lastLeast;
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
