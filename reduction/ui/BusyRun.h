#pragma once
// The window side of a long build on the user-interface thread: while alive
// it shows the hourglass, has the model tell the windows that a run is under
// way (the main window then shows "Beräknar", "VÄNTA!" and "Avbryt" and the
// running count), swallows all user input so that no handler can start
// anything, and turns a left mouse press anywhere in the program into a
// cancel of the conditional build. When it ends it takes what the user gave
// during the run and is still on its way, so that none of it acts after the
// run (a press that came too late to cancel does not click a button then).
// Construct one around a build command:
//
//     BusyRun run(model);
//     BuildMultiCouponSystemCommand(model);

#include "reduction/BusyPoll.h"
#include "reduction/ConditionalBuilder.h"
#include "widgets/BusyCursor.h"
#include "widgets/InputSwallower.h"

#include <QElapsedTimer>

#include <optional>

class Model;

class BusyRun {
public:
    explicit BusyRun(Model& m);
    ~BusyRun();
    BusyRun(const BusyRun&) = delete;
    BusyRun& operator=(const BusyRun&) = delete;

    // The progress callback: shows the count, lets the windows repaint now
    // and then, and says whether the user pressed the left button.
    bool poll(int acceptedRows);
    // The same for a run that shows its progress in its own window: only
    // the throttled repaint and the answer.
    bool keepAlive();
    bool cancelled() const { return cancelled_; }
    // Whether a run is under way (an inner command then runs inside it).
    static bool active() { return depth_ > 0; }

private:
    void showSigns(bool visible);

    Model& m_;
    QElapsedTimer sinceRepaint_;
    bool repainted_ = false;
    bool cancelled_ = false;
    // A count polled while the repaint was held back, shown at the next one.
    std::optional<int> unshownCount_;
    // The hourglass stays until the input given during the run is taken.
    BusyCursor busy_;
    // A left press anywhere but on a box of the run's own cancels it.
    InputSwallower swallower_;
    ScopedBuildProgress hook_;
    ScopedBusyPoll quietHook_;
    static inline int depth_ = 0;
};
