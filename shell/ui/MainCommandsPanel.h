#pragma once
// The main window's command buttons, condition switches, name and date.

#include <QObject>
#include <QString>

class MainWindow;
class QCheckBox;

class MainCommandsPanel : public QObject {
    Q_OBJECT
public:
    explicit MainCommandsPanel(MainWindow* main);

    // Repaints the switches and edits from the model.
    void refresh();
    // Reads the betting-page setting once the data folder is known, and puts
    // the address on its button.
    void formCreate();

private:
    MainWindow* main_;
    QCheckBox* switches_[4];
    QString page_;
};
