#pragma once
// The main window's ABCD class list with "Nej på alla", its "0", the help
// button and the count of classes marked "Nej".

#include <QObject>

class ToolWindow;
class QLabel;
class QTableWidget;

class AbcdListPanel : public QObject {
    Q_OBJECT
public:
    explicit AbcdListPanel(ToolWindow& window);

    void repaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ToolWindow& window_;
    QTableWidget* list_ = nullptr;
    QLabel* nejPanel_ = nullptr;
};
