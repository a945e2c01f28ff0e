// Regions: what a window may draw on is its area less the windows over it. Subtracting many
// holes at once must leave exactly the pixels that subtracting them one by one leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "Region.h"

namespace {

bool Covers(const TRegion& region, int x, int y) { return region.Contains(x, y); }

// Left and top fall between -5 and `extent`, width and height between 0 and half of it, both ends
// included. So with 60 no edge lies beyond 90, and some rectangles are empty, which the code under
// test has to bear too.
TRect RandomRect(std::mt19937& random, int extent) {
    std::uniform_int_distribution<int> at(-5, extent), size(0, extent / 2);
    const int l = at(random), t = at(random);
    return Rect(l, t, l + size(random), t + size(random));
}

TEST(Region, ManyHolesAtOnceLeaveWhatTheyLeaveOneByOne) {
    // A fixed seed gives the same numbers on each run, so a failing trial can be run again by its
    // number.
    std::mt19937 random(20261222);
    for (int trial = 0; trial < 300; ++trial) {
        TRegion start(RandomRect(random, 60));
        start.Unite(RandomRect(random, 60));
        std::vector<TRect> holes;
        // The count is drawn once, in the initialiser, and runs from 0 to 11; with 0 the call for
        // many holes gets an empty vector.
        for (int i = int(random() % 12); i > 0; --i) holes.push_back(RandomRect(random, 60));
        TRegion oneByOne = start, atOnce = start;
        for (const TRect& h : holes) oneByOne.Subtract(h);
        atOnce.Subtract(holes);
        // The rectangles span -5 to 90, so this scan sees a margin outside them on each side as
        // well.
        for (int y = -6; y < 100; ++y)
            for (int x = -6; x < 100; ++x)
                ASSERT_EQ(Covers(atOnce, x, y), Covers(oneByOne, x, y)) << "trial " << trial << " at " << x << "," << y;
        // Comparing pixels can't show a spot that two rectangles both hold, so each pair is also
        // checked for overlap.
        for (size_t i = 0; i < atOnce.Rects().size(); ++i)
            for (size_t j = i + 1; j < atOnce.Rects().size(); ++j)
                ASSERT_TRUE(IntersectRect(atOnce.Rects()[i], atOnce.Rects()[j]).IsEmpty()) << "rectangles overlap";
    }
}

TEST(Region, AGridOfHolesLeavesTheGapsBetweenThemInFewRectangles) {
    TRegion region(Rect(0, 0, 1000, 1000));
    std::vector<TRect> holes;
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 25; ++column)
            holes.push_back(Rect(column * 40 + 2, row * 25 + 2, column * 40 + 38, row * 25 + 23));
    // The holes repeat every 40 pixels across and 25 down. The first spans 2 to 38 and 2 to 23,
    // and the next begin at 42 and 27, so x 39 and y 24 lie in gaps.
    region.Subtract(holes);
    EXPECT_FALSE(region.Contains(20, 12));
    EXPECT_TRUE(region.Contains(39, 12));
    EXPECT_TRUE(region.Contains(20, 24));
    // Full-width bands between the rows make 41 rectangles, and 40 rows with 26 upright gaps make
    // 1040, in all 1081. Cutting each pixel row apart would give over 20000.
    EXPECT_LT(region.Rects().size(), 2200u) << "bands of gaps, not a piece per pixel row";
}

// The rectangles of an index that meet a rectangle are those that a look at every one finds,
// each once, with tall ones (a whole window), overlapping ones and ones far apart among them.
TEST(RectIndex, FindsEachRectangleThatMeetsOnceAndNoOther) {
    std::mt19937 random(20261223);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<TRect> rects;
        for (int i = int(random() % 40); i > 0; --i) rects.push_back(RandomRect(random, 300));
        if (trial % 3 == 0) rects.push_back(Rect(-5, -5, 400, 400));
        const TRectIndex index(rects);
        for (int query = 0; query < 20; ++query) {
            const TRect r = RandomRect(random, 300);
            std::vector<TRect> found, expected;
            // Kept as a list and not a set, so that a rectangle reported twice makes it longer
            // than the expected one.
            index.ForEachMeeting(r, [&](const TRect& m) { found.push_back(m); });
            for (const TRect& m : rects)
                if (!IntersectRect(m, r).IsEmpty()) expected.push_back(m);
            // The order of the reports is left open, so both lists are sorted, by all four edges.
            const auto order = [](const TRect& a, const TRect& b) {
                return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
            };
            std::sort(found.begin(), found.end(), order);
            std::sort(expected.begin(), expected.end(), order);
            ASSERT_EQ(found, expected) << "trial " << trial << ", query " << query;
            ASSERT_EQ(index.Meets(r), !expected.empty());
            TRect within;
            for (const TRect& m : expected) within = UnionRect(within, IntersectRect(m, r));
            ASSERT_EQ(index.BoundsWithin(r), within);
        }
    }
}

TEST(RectIndex, IntersectingARegionWithItLeavesWhatIntersectingTheRegionLeaves) {
    std::mt19937 random(20261224);
    for (int trial = 0; trial < 200; ++trial) {
        TRegion a(RandomRect(random, 80)), b(Rect(-5, -5, 90, 90));
        std::vector<TRect> holes;
        for (int i = int(random() % 12); i > 0; --i) holes.push_back(RandomRect(random, 80));
        a.Unite(RandomRect(random, 80));
        b.Subtract(holes);
        TRegion byIndex = a, byRegion = a;
        byIndex.Intersect(TRectIndex(b.Rects()));
        byRegion.Intersect(b);
        // `a` may reach 120, but `b` ends at 90 and so does what they share.
        for (int y = -6; y < 100; ++y)
            for (int x = -6; x < 100; ++x)
                ASSERT_EQ(Covers(byIndex, x, y), Covers(byRegion, x, y))
                    << "trial " << trial << " at " << x << "," << y;
        ASSERT_EQ(byIndex.Rects().size(), byRegion.Rects().size()) << "no piece twice";
    }
}

}  // namespace
