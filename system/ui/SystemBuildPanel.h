#pragma once
// The main window's build, save and load buttons: "Flerkupongsystem",
// "Smart reducering", "Spara system" and "Hämta system".

#include <QObject>

class ToolWindow;

class SystemBuildPanel : public QObject {
    Q_OBJECT
public:
    explicit SystemBuildPanel(ToolWindow& window);

private:
    ToolWindow& window_;
};
