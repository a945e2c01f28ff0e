// The widget and Qt's QDoubleSpinBox side by side, each alone in a shown, active window of its
// own in the same style, at the same size, with a line edit holding the focus: what the style
// draws around the edit field of each, in a state that a row gives both the same way.
#pragma once

#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <Tavik/SpinBox>
#include <functional>
#include <memory>

#include "ShowActive.h"
#include "TTavikSpinEdit.h"
#include "qt/TControlHost.h"

// Qt's spin box, with the option it draws itself with.
class PeerSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::initStyleOption;
};

// The widget's option, as it draws itself.
class OpenSpinBox : public Tavik::SpinBox {
public:
    using Tavik::SpinBox::initStyleOption;
};

// The widget's host child and the control inside it, for the tests that read the library's side.
inline TControlHost* HostOf(const QWidget* spin) {
    for (QWidget* child : spin->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* host = dynamic_cast<TControlHost*>(child)) return host;
    return nullptr;
}

inline TTavikSpinEdit* ControlOf(const QWidget* spin) {
    TControlHost* host = HostOf(spin);
    if (!host || host->Root()->ControlCount() == 0) return nullptr;
    return dynamic_cast<TTavikSpinEdit*>(host->Root()->Controls(0));
}

// A window with a line edit (the focus) and one spin box of the given size.
template <class Box>
struct StyledWindow {
    StyledWindow(QStyle* style, QSize size, const std::function<void(Box&)>& configure = nullptr,
                 const QString& windowSheet = QString()) {
        if (!windowSheet.isEmpty()) window.setStyleSheet(windowSheet);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, 10, 10, 10);
        focus = new QLineEdit;
        layout->addWidget(focus);
        box = new Box;
        if (style) box->setStyle(style);
        box->setRange(-10, 10);
        box->setValue(0);
        box->setFixedSize(size);
        if (configure) configure(*box);
        layout->addWidget(box);
        ShowActive(window);
        focus->setFocus();
        // The pointer away from the spin box.
        QTest::mouseMove(window.windowHandle(), QPoint(2, 2));
        QApplication::processEvents();
    }
    QPoint Centre(QStyle::SubControl control) const {
        QStyleOptionSpinBox option;
        box->initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return box->mapTo(&window, box->style()->subControlRect(QStyle::CC_SpinBox, &option, control, box).center());
    }
    QImage Shown() const { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The edit field, where the peer's line edit lies and the widget's digits.
    QRect EditField() const {
        QStyleOptionSpinBox option;
        box->initStyleOption(&option);
        option.subControls = QStyle::SC_SpinBoxEditField;
        return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box);
    }

    QWidget window;
    QLineEdit* focus = nullptr;
    Box* box = nullptr;
};

// The pixels of one colour inside a rectangle of a picture.
inline int CountIn(const QImage& image, const QRect& inside, QRgb colour) {
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += image.valid(x, y) && image.pixel(x, y) == colour;
    return n;
}

// The pixels that differ between two pictures of the same size outside a rectangle (the edit
// field, where each draws its own text); -1 for pictures of different sizes.
inline int DifferingOutside(const QImage& a, const QImage& b, const QRect& outside) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!outside.contains(x, y)) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
