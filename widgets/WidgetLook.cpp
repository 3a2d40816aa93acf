/*
 * Builds the windows' fonts and their controls at designed pixel positions, draws the program
 * icon, and sets text and background colours through each widget's palette. fitFont narrows a font
 * through its stretch steps first and only then passes it to shrinkFont; setCellText uses fitFont
 * to keep a number inside its cell.
 */
#include "widgets/WidgetLook.h"

#include "model/Colours.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

namespace look {

QFont pixelFont(const QString& family, int pixels) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

QFont arialPixels(int pixels, bool bold) {
    QFont f = pixelFont(QStringLiteral("Arial"), pixels);
    f.setBold(bold);
    return f;
}

// Stretches are tried from widest to narrowest, and the first that fits wins. Text that fits only
// from 85 on comes back at 85, while text too wide even at 80 keeps stretch 80 as it shrinks.
QFont fitFont(const QFont& base, const QString& text, int width) {
    QFont f = base;
    auto fits = [&] { return QFontMetrics(f).horizontalAdvance(text) <= width; };
    for (int stretch : {100, 90, 85, 80}) {
        f.setStretch(stretch);
        if (fits()) return f;
    }
    // Still too wide: smaller, but never below a size that can be read.
    return shrinkFont(f, text, width, 8);
}

// Steps down one pixel at a time and stops at the floor even if the text is still too wide. A font
// sized in points reports pixelSize -1, so it comes back unchanged.
QFont shrinkFont(QFont font, const QString& text, int width, int smallestPixels) {
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > smallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void setCellText(QLabel* cell, const QString& text, const QFont& base) {
    cell->setText(text);
    cell->setFont(fitFont(base, text, cell->width() - 2));
}

QFont arialPoints(int points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->move(left, top);
    if (width > 0 || height > 0)
        l->resize(width > 0 ? width : l->sizeHint().width(), height > 0 ? height : l->sizeHint().height());
    else
        l->adjustSize();
    return l;
}

QLabel* addBoldLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    QLabel* l = addLabel(parent, name, text, left, top, width);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The label was first sized to the regular face, so it is resized to the wider bold text only
    // when no width was given.
    if (width <= 0) l->adjustSize();
    return l;
}

QRadioButton* addRadio(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    r->move(left, top);
    r->adjustSize();
    return r;
}

QSpinBox* addSpin(QWidget* parent, const QString& name, int left, int top, int width, int min, int max) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setGeometry(left, top, width, 22);
    // The range is set first, so the value always lies inside it.
    s->setRange(min, max);
    s->setValue(min);
    return s;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                       int height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(left, top, width, height);
    return b;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::black);
        QPainter p(&pixmap);
        const int half = size / 2;
        for (int rank = 1; rank <= 4; ++rank) {
            // Rank 1 goes top left, 2 top right, 3 bottom left and 4 bottom right. At 16 px, half
            // is 8, so the 7 px squares start at 1 or 8, leaving a one-pixel black edge on every
            // side.
            const QRect quarter(rank % 2 == 1 ? 1 : half, rank <= 2 ? 1 : half, half - 1, half - 1);
            p.fillRect(quarter, colours::fromBgr(colours::rankColour(rank)));
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void setTextColour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    w->setPalette(pal);
}

void showScratched(QWidget* w, bool scratched) {
    QFont f = w->font();
    f.setStrikeOut(scratched);
    w->setFont(f);
    setTextColour(w, scratched ? Qt::red : Qt::black);
}

void fillBackground(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    const QPalette::ColorRole role = w->backgroundRole();
    // Returns early only when both roles already hold `c` and auto fill is on; otherwise the
    // palette is set again.
    if (pal.color(QPalette::Window) == c && pal.color(role) == c && w->autoFillBackground()) return;
    // Buttons and check boxes fill with their own role (Button), not Window.
    pal.setColor(QPalette::Window, c);
    pal.setColor(role, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace look
