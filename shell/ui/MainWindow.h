#pragma once
// The main window "Quorel för RA75 version 20.2": first created, last closed.

#include "widgets/ToolWindow.h"

#include <QLabel>

class MainCommandsPanel;
class VersionChecker;

class MainWindow : public ToolWindow {
    Q_OBJECT
public:
    MainWindow(AppContext& ctx, const WindowSpec& spec);
    ~MainWindow() override;

    void formCreate() override;

    // A plain label on the client area at its designed place.
    QLabel* addLabel(const QString& name, const QString& text, int left, int top, int width = -1, int height = -1);
    QLabel* label(const QString& name) const { return client()->findChild<QLabel*>(name); }

    // The version check of the first show; public so that tests can run it.
    void startVersionCheck();
    VersionChecker* versionChecker() const { return versionChecker_; }

    // Copies the model's texts into the labels.
    void refreshLabels();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // "Beräknar", "VÄNTA!" and "Avbryt" beside the result labels, shown while
    // the model says a long run is under way.
    void addBusySigns();
    QList<QWidget*> busySigns_;
    MainCommandsPanel* commands_ = nullptr;
    VersionChecker* versionChecker_ = nullptr;
    bool versionCheckStarted_ = false;
};
