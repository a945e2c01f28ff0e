/*
 * Builds the comparison window from tables: one loop makes the labels, another the spin boxes, and
 * a read-only text box fills the bottom. Each spin box first gets the shared peer settings, then
 * its row's values replace them where they differ. The first box made is remembered; it alone gets
 * the fine step, and it receives the focus at the end. The child widgets have the window as
 * parent, which deletes them.
 */
#include "PeerDemoWindow.h"

#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>

#include "PeerSpinBox.h"

namespace {

// Positions and sizes are in pixels relative to the window.
struct TPeerLabel {
    int left, top, width, height;
    const char* caption;
};

const TPeerLabel Labels[] = {
    {24, 16, 161, 49, "A Tavik SpinEdit with eight decimals going from -10000 to +10000"},
    {208, 16, 161, 49, "A Tavik SpinEdit with no decimals going from 0 to 65535"},
    {400, 16, 161, 49, "A Tavik SpinEdit with two decimals with no limit"},
    {24, 120, 161, 65, "Same as above, but with Editor disabled and no thousand separators (use arrows or mouse only)"},
    {208, 136, 161, 49, "Same as above, but with large font size"},
    {400, 136, 161, 49, "Same as above, with small font size"},
};

// One row per spin box. The row order matters, as the first row becomes the box that FirstSpinBox
// returns.
struct TPeerSpin {
    int left, top, width, height;
    int decimals;
    // Equal limits are a marker, not a range: 0 and 0 give a box running from -1e12 to 1e12.
    double minimum, maximum;  // equal: no limit
    double value;
    bool separators;
    bool editable;
    int pixelSize;
};

const TPeerSpin Spins[] = {
    {32, 68, 148, 23, 8, -10000, 10000, 0, true, true, 15}, {256, 68, 63, 23, 0, 0, 65535, 0, false, true, 15},
    {424, 68, 104, 23, 2, 0, 0, 0, false, true, 15},        {48, 188, 100, 23, 3, -10000, 10000, 0, true, false, 15},
    {232, 188, 107, 37, 0, 0, 65535, 0, false, true, 26},   {448, 188, 65, 17, 2, 0, 0, 2145.23, false, true, 11},
};

// What a Qt developer would take for "no limit".
constexpr double NoLimit = 1e12;

// Adjacent literals join into one string, so only the written line breaks split the text; the
// leading spaces indent paragraphs.
const char* const MemoLines =
    "    A Tavik SpinEdit is useful to enter or display floating point values in fixed point format.\n"
    "    A blue box indicates the active digit when the control has the focus; it changes to an underline when it \n"
    "does'nt have focus.\n"
    "    With the up and down arrow keys you scroll the active digit.  This can also be effected by clicking the \n"
    "spin buttons with the mouse.\n"
    "    You change which digit is active with the left and right arrows, or by clicking on a digit with the mouse.\n"
    "    You may also enter a value by typing numbers from the keyboard.\n"
    "    Pressing Ctrl-0 will reset to zero all the digits to the right of the active one.  This may also be done by \n"
    "double clicking a digit.";

}  // namespace

TPeerDemoWindow::TPeerDemoWindow() {
    setWindowTitle(QStringLiteral("Tavik SpinEdit Demo"));
    setFont(PeerFont(15));
    QPalette silver = palette();
    // Only the window colour changes here; text fields paint with the Base colour, which the memo
    // sets for itself below.
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setFixedSize(612, 413);
    // Half of 612 by 413, rounded down, is taken from the screen's centre to get the top left
    // corner. Without a screen the window is not moved.
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - QPoint(306, 206));

    for (const TPeerLabel& l : Labels) {
        auto* label = new QLabel(QString::fromLatin1(l.caption), this);
        label->setGeometry(l.left, l.top, l.width, l.height);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(PeerFont(13));
    }
    for (const TPeerSpin& s : Spins) {
        auto* box = new QDoubleSpinBox(this);
        ConfigurePeerSpinBox(*box, s.decimals, 1.0);
        // The range has to be set before the value, because a spin box clamps what it is given:
        // 2145.23 would become 0 in a range of 0 to 0.
        if (s.minimum == s.maximum)
            box->setRange(-NoLimit, NoLimit);
        else
            box->setRange(s.minimum, s.maximum);
        box->setGroupSeparatorShown(s.separators);
        box->setValue(s.value);
        // Only the inner line edit is made read-only. A read-only spin box would refuse the arrow
        // keys and buttons too.
        if (!s.editable) box->findChild<QLineEdit*>()->setReadOnly(true);
        // A size of 15 is already inherited from the window's font.
        if (s.pixelSize != 15) box->setFont(PeerFont(s.pixelSize));
        box->setGeometry(s.left, s.top, s.width, s.height);
        // True only in the first round, while the pointer is still null; this replaces the step of
        // 1.0 set above.
        if (!first_) {
            first_ = box;
            box->setSingleStep(0.001);
        }
    }
    auto* memo = new QPlainTextEdit(QString::fromLatin1(MemoLines), this);
    // Starts at 264 and is 149 high, so it ends exactly at the window's height of 413.
    memo->setGeometry(0, 264, 612, 149);
    memo->setReadOnly(true);
    memo->setFont(PeerFont(14));
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette memoColours = silver;
    memoColours.setColor(QPalette::Base, QColor(192, 192, 192));
    memo->setPalette(memoColours);
    // The window is not shown yet; Qt gives the box the focus once the window becomes active.
    first_->setFocus();
}
