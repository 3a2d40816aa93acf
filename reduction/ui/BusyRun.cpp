#include "reduction/ui/BusyRun.h"

#include "model/Model.h"

#include <QApplication>

namespace {

// Repaints at most this often while a run holds the thread.
constexpr int kRepaintMs = 30;

}  // namespace

BusyRun::BusyRun(Model& m)
    : m_(m),
      swallower_([this] { cancelled_ = true; }),
      hook_([this](int n) { return poll(n); }),
      quietHook_([this] { return keepAlive(); }) {
    showSigns(true);
    ++depth_;
}

BusyRun::~BusyRun() {
    --depth_;
    showSigns(false);
}

void BusyRun::showSigns(bool visible) {
    m_.display.busy = visible;
    m_.notify(Model::Busy);
}

bool BusyRun::poll(int acceptedRows) {
    // Once the walk is over the engine has written the final count with
    // " rader"; that text is shown at once and stays while the coupons are made.
    // Called for every 400 rows, hundreds of thousands of times in a long
    // walk: the text is only built when the label can be the final one.
    const QString& label = m_.display.LabelRadantal;
    const bool walkDone =
        label.endsWith(QLatin1String(" rader")) && label == QStringLiteral("%1 rader").arg(acceptedRows);
    unshownCount_.reset();
    if (walkDone || !repainted_ || sinceRepaint_.elapsed() >= kRepaintMs) {
        if (!walkDone) m_.display.LabelRadantal = QString::number(acceptedRows);
        m_.notify(Model::Busy);
        // Input is swallowed by the filter, so only painting and the press
        // that cancels get through; network replies wait for the run's end,
        // so that none of their handlers opens a box in the middle of it.
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        sinceRepaint_.start();
        repainted_ = true;
    } else {
        unshownCount_ = acceptedRows;
    }
    return cancelled_;
}

bool BusyRun::keepAlive() {
    if (!repainted_ || sinceRepaint_.elapsed() >= kRepaintMs) {
        // A threaded walk polls in bursts, as its parts come in, and waits
        // between them here: a count held back in a burst shows now, so that
        // the count on show keeps up with the walk.
        if (unshownCount_ && !m_.display.LabelRadantal.endsWith(QLatin1String(" rader"))) {
            m_.display.LabelRadantal = QString::number(*unshownCount_);
            m_.notify(Model::Busy);
        }
        unshownCount_.reset();
        QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        sinceRepaint_.start();
        repainted_ = true;
    }
    return cancelled_;
}
