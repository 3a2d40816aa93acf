#pragma once
// A label that reacts on mouse-down to any button. A double click's second
// press arrives as a double-click event and counts as a press of its own.

#include <QLabel>

#include <cstdint>

class PressLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Background and font colour as $BBGGRR numbers; repaints only on change.
    void setColours(uint32_t background, uint32_t font);
    uint32_t background() const { return background_; }
    uint32_t fontColour() const { return font_; }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    uint32_t background_ = 0xFFFFFFFF;
    uint32_t font_ = 0xFFFFFFFF;
};

// Creates a label on parent at its designed place.
PressLabel* makeCell(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height,
                     uint32_t background, uint32_t font, Qt::Alignment align = Qt::AlignCenter);
