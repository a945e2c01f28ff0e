// Regions: what a window may draw on is its area less the windows over it. Subtracting many
// holes at once must leave exactly the pixels that subtracting them one by one leaves.
#include <gtest/gtest.h>

#include <random>

#include "Region.h"

namespace {

bool Covers(const TRegion& region, int x, int y) { return region.Contains(x, y); }

// Corners start from -5 up to the extent and sides are 0 to half of it, so some rectangles are
// empty. With an extent of 60 none reaches past 90, which the scan from -6 to 99 covers with a
// margin.
TRect RandomRect(std::mt19937& random, int extent) {
    std::uniform_int_distribution<int> at(-5, extent), size(0, extent / 2);
    const int l = at(random), t = at(random);
    return Rect(l, t, l + size(random), t + size(random));
}

TEST(Region, ManyHolesAtOnceLeaveWhatTheyLeaveOneByOne) {
    std::mt19937 random(20261222);
    for (int trial = 0; trial < 300; ++trial) {
        TRegion start(RandomRect(random, 60));
        start.Unite(RandomRect(random, 60));
        std::vector<TRect> holes;
        // Gives 0 to 11 holes, so the empty list is tried as well.
        for (int i = int(random() % 12); i > 0; --i) holes.push_back(RandomRect(random, 60));
        TRegion oneByOne = start, atOnce = start;
        for (const TRect& h : holes) oneByOne.Subtract(h);
        atOnce.Subtract(holes);
        for (int y = -6; y < 100; ++y)
            for (int x = -6; x < 100; ++x)
                ASSERT_EQ(Covers(atOnce, x, y), Covers(oneByOne, x, y)) << "trial " << trial << " at " << x << "," << y;
        // Comparing pixels cannot reveal a pixel covered twice, so each pair of rectangles is
        // checked for overlap separately.
        for (size_t i = 0; i < atOnce.Rects().size(); ++i)
            for (size_t j = i + 1; j < atOnce.Rects().size(); ++j)
                ASSERT_TRUE(IntersectRect(atOnce.Rects()[i], atOnce.Rects()[j]).IsEmpty()) << "rectangles overlap";
    }
}

TEST(Region, AGridOfHolesLeavesTheGapsBetweenThemInFewRectangles) {
    TRegion region(Rect(0, 0, 1000, 1000));
    std::vector<TRect> holes;
    // Each 40 by 25 cell has a hole from 2,2 to 38,23, which leaves gaps 4 wide between holes and
    // 2 at the edges. Cut into bands that is 41 full-width strips and 40 rows of 26 pieces, 1081
    // rectangles, well under the limit below.
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 25; ++column)
            holes.push_back(Rect(column * 40 + 2, row * 25 + 2, column * 40 + 38, row * 25 + 23));
    region.Subtract(holes);
    EXPECT_FALSE(region.Contains(20, 12));
    EXPECT_TRUE(region.Contains(39, 12));
    EXPECT_TRUE(region.Contains(20, 24));
    EXPECT_LT(region.Rects().size(), 2200u) << "bands of gaps, not a piece per pixel row";
}

}  // namespace
