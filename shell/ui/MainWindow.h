#pragma once
// The main window "Quorel för RA75 version 20.2": first created, last closed.

#include "widgets/ToolWindow.h"

#include <QLabel>

#include <cstdint>
#include <optional>

class MainCommandsPanel;
class QSessionManager;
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

    // Logging out of the desktop, when the session lets the program ask:
    // the questions of the close box. False keeps the program, and the
    // logout is cancelled; true lets the quit from outside that ends the
    // session close the main window without asking again, unless the system
    // on show changed or the bettor went on working since. Any other close
    // asks: another program may cancel the logout, and the toolkit does not
    // say so.
    bool sessionMayEnd();
    // A request of the session (a logout, a checkpoint): it outdates what was
    // agreed to an earlier one, and with leave to ask (`mayAsk`) asks as
    // sessionMayEnd does. False: the session must not end.
    bool sessionRequested(bool mayAsk);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A quit from outside, and the bettor's input after a logout agreed to.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Beräknar", "VÄNTA!" and "Avbryt" beside the result labels, shown while
    // the model says a long run is under way.
    void addBusySigns();
    void commitData(QSessionManager& manager);
    // Closes the main window for a quit from outside (the session's end).
    bool closeAtSessionEnd();
    QList<QWidget*> busySigns_;
    MainCommandsPanel* commands_ = nullptr;
    VersionChecker* versionChecker_ = nullptr;
    bool versionCheckStarted_ = false;
    std::optional<uint64_t> quitAgreedWith_;  // the system on show when a logout was agreed to
    bool sessionEnding_ = false;              // the close under way is the session's end
    bool quitting_ = false;                   // the program's own quit, once the main window closed
};
