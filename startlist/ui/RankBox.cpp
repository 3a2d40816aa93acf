/*
 * Fills the box with its colour and draws a black outline on its inner edge.
 */
#include "startlist/ui/RankBox.h"

#include <QPainter>

void RankBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
