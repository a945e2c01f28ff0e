// Qt's geometry in test failure messages. Every test file that compares these types includes
// this header, so that all of them print alike.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }
inline void PrintTo(const QPoint& point, std::ostream* os) { *os << "(" << point.x() << ", " << point.y() << ")"; }
inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}
