#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <optional>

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

// The size of a window with a fixed border and a client area designed at
// `designed`, whose frame takes `frame` around it: its design, cut to what
// `screen` holds with the frame (it then scrolls).
inline QSize fittedToScreen(QSize designed, QMargins frame, const QRect& screen) {
    return designed.boundedTo(screen.size().shrunkBy(frame));
}

// Where a window whose frame stands at `frame` goes: at the left and top
// edges of `screen` where it is as wide or as high as the screen, so that
// the whole frame is on it; elsewhere where it stands.
inline QPoint atEdgesItFills(const QRect& frame, const QRect& screen) {
    return {frame.width() >= screen.width() ? screen.left() : frame.left(),
            frame.height() >= screen.height() ? screen.top() : frame.top()};
}

// Where a window that stands at `window` goes so that it leaves `avoid` free:
// where it stands when it does already; otherwise the nearest place right of,
// left of, below or above `avoid` that keeps the window whole on `screen`, or,
// when none does, the nearest that keeps its caption on the screen.
inline QPoint clearOf(const QRect& window, const QRect& avoid, const QRect& screen) {
    if (avoid.isEmpty() || !window.intersects(avoid)) return window.topLeft();
    constexpr int gap = 8;
    const QPoint candidates[] = {
        {avoid.right() + 1 + gap, window.y()},
        {avoid.left() - gap - window.width(), window.y()},
        {window.x(), avoid.bottom() + 1 + gap},
        {window.x(), avoid.top() - gap - window.height()},
    };
    auto nearest = [&](auto usable) {
        std::optional<QPoint> best;
        for (const QPoint& p : candidates)
            if (usable(p) && (!best || (p - window.topLeft()).manhattanLength() < (*best - window.topLeft()).manhattanLength()))
                best = p;
        return best;
    };
    if (auto p = nearest([&](QPoint p) { return screen.contains(QRect(p, window.size())); })) return *p;
    if (auto p = nearest([&](QPoint p) { return screen.contains(p); })) return *p;
    return window.topLeft();
}

}  // namespace placement
