#pragma once
// A rank box of the start-list window: a 10 x 10 square with a thin black
// outline, filled white or in the colour of the horse's rank.

#include <QColor>
#include <QWidget>

class RankBox : public QWidget {
    Q_OBJECT
public:
    explicit RankBox(QWidget* parent) : QWidget(parent) { setFixedSize(10, 10); }
    QColor fill() const { return fill_; }
    void setFill(const QColor& c) {
        if (c == fill_) return;
        fill_ = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_ = Qt::white;
};
