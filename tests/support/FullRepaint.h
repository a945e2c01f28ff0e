// Whether a window shows what a full repaint of its present state draws: its client pixels are
// copied, the whole window is repainted, and the two pictures are compared. Drawing at once
// (without a paint cycle) must leave nothing that a repaint would not draw.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "TWinControl.h"
#include "TestSupport.h"

inline std::vector<uint32_t> ClientPicture(const TWinControl& control) {
    std::vector<uint32_t> picture;
    for (int y = 0; y < control.ClientHeight(); ++y)
        for (int x = 0; x < control.ClientWidth(); ++x) picture.push_back(ClientPixel(control, x, y));
    return picture;
}

// Use as EXPECT_TRUE(ShowsAFullRepaint(*control)); a failure names the first differing pixel.
inline testing::AssertionResult ShowsAFullRepaint(TWinControl& control) {
    const std::vector<uint32_t> shown = ClientPicture(control);
    control.Invalidate();
    control.Update();
    const std::vector<uint32_t> repainted = ClientPicture(control);
    if (shown.size() != repainted.size()) return testing::AssertionFailure() << "the repaint changed the client size";
    const int width = control.ClientWidth();
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == repainted[i]) continue;
        char text[120];
        std::snprintf(text, sizeof text, "client pixel (%d,%d) shows %06X where a full repaint draws %06X",
                      int(i % size_t(width)), int(i / size_t(width)), unsigned(shown[i]), unsigned(repainted[i]));
        return testing::AssertionFailure() << text;
    }
    return testing::AssertionSuccess();
}
