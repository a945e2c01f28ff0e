// The tab order of a window's children: whatever mix of placing, taking out and moving, the list
// holds the windows in the order a plain list given the same steps holds them, and steps from
// each to the next and the previous as that list does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "TWinControl.h"
#include "TTabOrderList.h"

namespace {

TEST(TabOrderList, HoldsTheOrderAPlainListGivenTheSameStepsHolds) {
    std::vector<std::unique_ptr<TWinControl>> windows;
    for (int i = 0; i < 60; ++i) windows.push_back(std::make_unique<TWinControl>(nullptr));
    std::mt19937 random(20261225);
    for (int trial = 0; trial < 40; ++trial) {
        TTabOrderList list;
        std::vector<TWinControl*> plain;
        for (int step = 0; step < 400; ++step) {
            TWinControl* w = windows[random() % windows.size()].get();
            const bool listed = std::find(plain.begin(), plain.end(), w) != plain.end();
            switch (random() % 4) {
                case 0:
                    list.PushBack(w);
                    if (!listed) plain.push_back(w);
                    break;
                case 1:
                    list.Remove(w);
                    std::erase(plain, w);
                    break;
                default: {
                    // As SetTabOrder moves a window: out, then in at the place, the last one beyond.
                    const size_t to = random() % (plain.size() + 3);
                    list.MoveTo(w, to);
                    if (listed) {
                        std::erase(plain, w);
                        plain.insert(plain.begin() + std::ptrdiff_t(std::min(to, plain.size())), w);
                    }
                }
            }
            ASSERT_EQ(list.Windows(), plain) << "trial " << trial << ", step " << step;
            ASSERT_EQ(list.Size(), plain.size());
            ASSERT_EQ(list.First(), plain.empty() ? nullptr : plain.front());
            ASSERT_EQ(list.Last(), plain.empty() ? nullptr : plain.back());
        }
        for (size_t i = 0; i < plain.size(); ++i) {
            ASSERT_EQ(list.IndexOf(plain[i]), std::ptrdiff_t(i));
            EXPECT_EQ(list.Next(plain[i]), i + 1 < plain.size() ? plain[i + 1] : nullptr);
            EXPECT_EQ(list.Previous(plain[i]), i > 0 ? plain[i - 1] : nullptr);
        }
        for (const auto& w : windows)
            if (std::find(plain.begin(), plain.end(), w.get()) == plain.end()) {
                EXPECT_EQ(list.IndexOf(w.get()), -1);
                EXPECT_FALSE(list.Contains(w.get()));
            }
    }
}

}  // namespace
