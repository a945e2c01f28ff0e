// The focused widget in a dialog that another window of the program deactivates: like Qt's own
// fields it no longer shows the focus (the underline instead of the highlighted box), and its
// value stays; activated again, the highlighted box is back.
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QSignalSpy>
#include <memory>
#include <qpa/qplatformbackingstore.h>

#include "FormDialogFixture.h"
#include "ShowActive.h"

namespace {

using SpinBoxActivation = FormDialogTest;

TEST_F(SpinBoxActivation, ShowsTheFocusOnlyWhileTheDialogIsActive) {
    FocusSpin();
    const QRgb highlight = spin->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // The highlighted pixels of the widget as the screen gets them: the dialog's backing store.
    const auto highlighted = [&] {
        const QImage shown = dialog->backingStore()->handle()->toImage();
        const QRect r(spin->mapTo(dialog.get(), QPoint(0, 0)), spin->size());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += shown.pixel(x, y) == highlight;
        return n;
    };
    ASSERT_GT(highlighted(), 0);
    QSignalSpy changes(spin, &Tavik::SpinBox::valueChanged);

    auto other = std::make_unique<QWidget>();
    ASSERT_TRUE(ShowActive(*other));
    QApplication::processEvents();
    EXPECT_EQ(highlighted(), 0) << "the box of the focus stays in an inactive window";

    other.reset();
    ASSERT_TRUE(ShowActive(*dialog));
    QApplication::processEvents();
    EXPECT_GT(highlighted(), 0);
    EXPECT_EQ(changes.count(), 0);
}

}  // namespace
