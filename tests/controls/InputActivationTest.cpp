// The focused control of a window that another window of the program deactivates (a second
// form, a message box) no longer has the input focus: it shows the underline instead of the blue
// box, without OnExit, and stays the window's active control. Activated again, the window gives
// it the focus back: the blue box again, without OnEnter, and the keys go to it.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>

#include "RowName.h"
#include "ShowActive.h"
#include "SpinEditFormFixture.h"
#include "TTavikSpinEditProbes.h"
#include "TWindowRoot.h"

namespace {

struct OtherWindow {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

TAVIK_PRINTS_ITS_NAME(OtherWindow)

class InputActivation : public SpinEditFormTest, public testing::WithParamInterface<OtherWindow> {
protected:
    bool ShowsBox() const { return !BandPixelsOf(kBox).empty(); }
    bool ShowsUnderline() const {
        const TRect& a = Probe(E).ActiveRect();
        for (int x = a.left; x < a.right; ++x)
            if (Pixel(x, a.bottom) != kPen) return false;
        return true;
    }
};

TEST_P(InputActivation, ShowsTheUnderlineWhileTheWindowIsInactive) {
    Show(2, '\0', 12.5, 0);
    ASSERT_TRUE(ShowsBox());
    int enters = 0, exits = 0;
    E->OnEnter = [&](TObject*) { ++enters; };
    E->OnExit = [&](TObject*) { ++exits; };

    std::unique_ptr<QWidget> other = GetParam().open();
    ASSERT_TRUE(ShowActive(*other));
    ProcessEvents();
    EXPECT_FALSE(E->Focused()) << "the input focus is in the other window";
    EXPECT_FALSE(ShowsBox());
    EXPECT_TRUE(ShowsUnderline());
    EXPECT_EQ(exits, 0) << "a mere deactivation is no exit";

    other.reset();
    ASSERT_TRUE(ShowActive(*TopLevelWidget(*E)));
    ProcessEvents();
    EXPECT_TRUE(E->Focused()) << "the window gives its active control the focus back";
    EXPECT_TRUE(ShowsBox());
    EXPECT_FALSE(ShowsUnderline());
    EXPECT_EQ(enters, 0) << "nor is the activation an entry";
    QApplication::processEvents();
    const double before = E->Value();
    KeyDown(VK_UP);
    KeyUp(VK_UP);
    EXPECT_EQ(E->Value(), before + 1) << "the keys go to it";
}

// A box that a handler opens in the middle of a key's delivery: while its loop runs, the
// underline is drawn and handed to the screen, not held until the key's delivery ends.
TEST_F(InputActivation, ABoxOpenedByAHandlerShowsTheUnderlineWhileItIsUp) {
    Show(2, '\0', 12.5, 0);
    ASSERT_TRUE(ShowsBox());
    int exits = 0;
    E->OnExit = [&](TObject*) { ++exits; };
    bool focused = true, box = true, underline = false, drawing = true;
    E->OnChange = [&](TObject*) {
        QMessageBox message(QMessageBox::Information, "Amount", "Changed");
        QTimer::singleShot(0, [&] {
            ShowActive(message);  // Qt's loop only: the library's own frees what it drew
            focused = E->Focused();
            box = ShowsBox();
            underline = ShowsUnderline();
            drawing = E->Root()->Pixels().Drawing();
            message.close();
        });
        message.exec();
    };
    TMessage up{WM_KEYDOWN, VK_UP, 1, 0};
    DeliverWindowInput(E->TopWindow(), up);
    EXPECT_FALSE(focused);
    EXPECT_FALSE(box);
    EXPECT_TRUE(underline);
    EXPECT_FALSE(drawing) << "what was drawn is held back from the screen";
    EXPECT_EQ(exits, 0);
    E->OnChange = nullptr;
    ASSERT_TRUE(ShowActive(*TopLevelWidget(*E)));
    ProcessEvents();
    EXPECT_TRUE(ShowsBox());
}

INSTANTIATE_TEST_SUITE_P(
    OtherWindows, InputActivation,
    testing::Values(OtherWindow{"a_window_of_the_program", [] { return std::make_unique<QWidget>(); }},
                    OtherWindow{
                        "a_message_box",
                        [] { return std::make_unique<QMessageBox>(QMessageBox::Information, "Amount", "Changed"); }}),
    RowName());

}  // namespace
