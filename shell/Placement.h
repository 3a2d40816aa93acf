#pragma once
#include <QPoint>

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

}  // namespace placement
