#pragma once
// The window side of a long build on the user-interface thread: while alive
// it shows the hourglass, has the model tell the windows that a run is under
// way (the main window then shows "Beräknar", "VÄNTA!" and "Avbryt" and the
// running count), swallows all user input so that no handler can start
// anything, and turns a left mouse press anywhere in the program into a
// cancel of the conditional build. Construct one around a build command:
//
//     BusyRun run(model);
//     BuildMultiCouponSystemCommand(model);

#include "reduction/BusyPoll.h"
#include "reduction/ConditionalBuilder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class Model;
class QWidget;

class BusyRun : public QObject {
    Q_OBJECT
public:
    explicit BusyRun(Model& m);
    ~BusyRun() override;

    // The progress callback: shows the count, lets the windows repaint now
    // and then, and says whether the user pressed the left button.
    bool poll(int acceptedRows);
    // The same for a run that shows its progress in its own window: only
    // the throttled repaint and the answer.
    bool keepAlive();
    bool cancelled() const { return cancelled_; }
    // Whether a run is under way (an inner command then runs inside it).
    static bool active() { return depth_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSigns(bool visible);

    Model& m_;
    QPointer<QWidget> modalAtStart_;
    QElapsedTimer sinceRepaint_;
    bool repainted_ = false;
    bool cancelled_ = false;
    ScopedBuildProgress hook_;
    ScopedBusyPoll quietHook_;
    static inline int depth_ = 0;
};
