/*
 * Applies colours to the label's palette only when they change, turns both a press and a double
 * click's second press into pressed(), and lets makeCell create, name, place and colour a label in
 * one call.
 */
#include "ranking/ui/PressLabel.h"

#include "model/Colours.h"

#include <QMouseEvent>

void PressLabel::setColours(uint32_t background, uint32_t font) {
    // The fields start at 0xFFFFFFFF, so a first call with any other colours always applies them.
    if (background == background_ && font == font_) return;
    background_ = background;
    font_ = font;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours::fromBgr(background));
    pal.setColor(QPalette::WindowText, colours::fromBgr(font));
    setPalette(pal);
    setAutoFillBackground(true);
}

void PressLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

void PressLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

PressLabel* makeCell(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                     uint32_t background, uint32_t font, Qt::Alignment align) {
    auto* l = new PressLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(left, top, width, height);
    l->setAlignment(align);
    l->setColours(background, font);
    return l;
}
