#pragma once
// The main window's command buttons, condition switches, name and date.

#include <QObject>

class MainWindow;
class QCheckBox;

class MainCommandsPanel : public QObject {
    Q_OBJECT
public:
    explicit MainCommandsPanel(MainWindow* main);

    // Repaints the switches and edits from the model.
    void refresh();

private:
    MainWindow* main_;
    QCheckBox* switches_[4];
};
