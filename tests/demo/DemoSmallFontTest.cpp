// The small-font spin edit (a "0" 6 x 12) keeps its active digit legible: focused, the white
// digit has blue on both sides inside its box, so no ink column merges with the white
// background beside the box. Its spin buttons, 9 pixels square, are narrower than the 7-pixel
// arrow with the face's edges: the arrow is cut at the edges, which stay whole, so that no row
// of it merges with the frame into a bar.
#include <set>
#include <vector>

#include "DemoFormFixture.h"
#include "Dispatch.h"
#include "RowName.h"
#include "TTavikSpinEditProbes.h"
#include "TTimerSpdBtn.h"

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

struct ButtonFace {
    const char* name;
    bool up;       // the up button, or the down one
    bool pressed;  // held down, or at rest
};

TAVIK_PRINTS_ITS_NAME(ButtonFace)

class DemoSmallFontButtons : public DemoSmallFont, public testing::WithParamInterface<ButtonFace> {};

TEST_P(DemoSmallFontButtons, KeepTheEdgesOfTheirFace) {
    const ButtonFace& row = GetParam();
    TTimerSpdBtn* b = row.up ? Probe(e).UpButton() : Probe(e).DownButton();
    ASSERT_EQ(b->Width(), 9);
    if (row.pressed) {
        TMessage press{WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(b->Left() + 4, b->Top() + 4), 0};
        DeliverMessage(e, press);
        ASSERT_EQ(b->State(), bsDown);
    }
    e->Update();
    const int w = b->Width(), h = b->Height();
    const auto at = [&](int x, int y) { return ClientPixel(*e, b->Left() + x, b->Top() + y); };
    // The frame, then the face's edges inside it: light left and dark right at rest, dark left
    // when pressed.
    const uint32_t left = row.pressed ? 0x808080 : 0xFFFFFF;
    int arrowInk = 0;
    for (int y = 2; y < h - 2; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(at(0, y), kBlack);
        EXPECT_EQ(at(1, y), left) << "the left edge";
        if (!row.pressed) {
            EXPECT_EQ(at(w - 2, y), 0x808080u) << "the right edge";
        }
        EXPECT_EQ(at(w - 1, y), kBlack);
        for (int x = 2; x < w - 2; ++x) arrowInk += at(x, y) == kBlack;
    }
    EXPECT_GE(arrowInk, 12) << "the arrow is there, cut at the edges";
    if (row.pressed) {
        TMessage release{WM_LBUTTONUP, 0, PointToLParam(b->Left() + 4, b->Top() + 4), 0};
        DeliverMessage(e, release);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, DemoSmallFontButtons,
                         testing::Values(ButtonFace{"up_at_rest", true, false},
                                         ButtonFace{"down_at_rest", false, false}, ButtonFace{"up_pressed", true, true},
                                         ButtonFace{"down_pressed", false, true}),
                         RowName());

}  // namespace
