// The small-font spin edit (a "0" 6 x 12) keeps its active digit legible: focused, the white
// digit has blue on both sides inside its box, so no ink column merges with the white
// background beside the box.
#include <set>
#include <vector>

#include "DemoFormFixture.h"
#include "TTavikSpinEditProbes.h"

namespace {

constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

class DemoSmallFont : public ShownDemoForm {
protected:
    void SetUp() override {
        ShownDemoForm::SetUp();
        e = form->TavikSpinEdit6;
        ASSERT_EQ(Probe(e).DigitWidth(), 6);
        ASSERT_EQ(Probe(e).DigitHeight(), 12);
        ASSERT_EQ(e->ActiveExponent(), 0);
    }

    // The units digit d, with the rows and columns of its cell where a pixel has `ink`.
    std::vector<std::vector<bool>> Cell(int d, uint32_t ink) {
        e->SetValue(2140 + d);
        ProcessEvents();
        const TRect& a = Probe(e).ActiveRect();
        EXPECT_EQ(e->Text()[size_t(Probe(e).ActiveIndex() - 1)], char('0' + d));
        std::vector<std::vector<bool>> cell;
        for (int y = a.top; y <= a.bottom; ++y) {
            cell.emplace_back();
            for (int x = a.left; x <= a.right; ++x) cell.back().push_back(ClientPixel(*e, x, y) == ink);
        }
        return cell;
    }

    TTavikSpinEdit* e = nullptr;
};

TEST_F(DemoSmallFont, EveryFocusedDigitIsFramedInBlueAndReadsAsUnderlined) {
    std::vector<std::vector<std::vector<bool>>> focused;
    e->SetFocus();
    ProcessEvents();
    ASSERT_TRUE(e->Focused());
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        const std::vector<std::vector<bool>> white = Cell(d, kWhite);
        const std::vector<std::vector<bool>> blue = Cell(d, kBlue);
        bool firstBlue = true, lastBlue = true, onlyWhiteOnBlue = true;
        for (size_t y = 0; y < white.size(); ++y) {
            firstBlue = firstBlue && blue[y].front();
            lastBlue = lastBlue && blue[y].back();
            for (size_t x = 0; x < white[y].size(); ++x)
                onlyWhiteOnBlue = onlyWhiteOnBlue && (white[y][x] || blue[y][x]);
        }
        EXPECT_TRUE(firstBlue) << "no ink in the box's first column";
        EXPECT_TRUE(lastBlue) << "no ink in the box's last column";
        EXPECT_TRUE(onlyWhiteOnBlue);
        focused.push_back(white);
    }
    EXPECT_EQ(std::set(focused.begin(), focused.end()).size(), 10u) << "the ten digits differ";

    form->TavikSpinEdit5->SetFocus();
    ProcessEvents();
    ASSERT_FALSE(e->Focused());
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        std::vector<std::vector<bool>> black = Cell(d, kBlack);
        black.back().assign(black.back().size(), false);  // the underline
        EXPECT_EQ(black, focused[size_t(d)]) << "the same ink in white as in the font's colour";
    }
}

}  // namespace
