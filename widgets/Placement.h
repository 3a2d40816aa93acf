#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

#include "model/Rounding.h"

namespace placement {

// Where a window designed at `designed` stands after it places itself at
// creation: on screens wider than 800 pixels it moves by W/2 - 400 across and
// (W/2) x 3/4 - 300 down, each rounded half to even.
inline QPoint atCreation(QPoint designed, int screenWidth) {
    if (screenWidth <= 800) return designed;
    const int left = static_cast<int>(rounding::divHalfEven(2LL * designed.x() + screenWidth - 800, 2));
    const int top = static_cast<int>(rounding::divHalfEven(8LL * designed.y() + 3LL * screenWidth - 2400, 8));
    return {left, top};
}

// Where a window of `size` stands centred over the window `over`: never left
// of or above `screen`, so that its caption and close box stay in reach when
// it is larger than the window it is centred over.
inline QPoint centredOver(const QRect& over, QSize size, const QRect& screen) {
    const QPoint p = over.center() - QPoint(size.width() / 2, size.height() / 2);
    return {std::max(p.x(), screen.x()), std::max(p.y(), screen.y())};
}

}  // namespace placement
