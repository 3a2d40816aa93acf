#pragma once
// Fixture for a condition window built on its own (no other windows) and
// opened, counting the notifications that clear the system's results.

#include "WindowTest.h"

#include <QString>
#include <QWidget>

#include <memory>

template <typename W> class ConditionWindowTest : public WindowTest<> {
protected:
    void openAlone(const WindowSpec& spec) {
        createWindowSet();
        w = std::make_unique<W>(windows->context(), spec);
        w->formCreate();
        w->open();
        QObject::connect(&m, &Model::changed, [this](unsigned c) { clears += (c & Model::Results) ? 1 : 0; });
    }
    template <typename T = QWidget> T* get(const QString& name) const { return find<T>(w.get(), name); }
    void click(const QString& name) { WindowTest::click(w.get(), name); }
    // The row count as a build leaves it, for the edits that must clear it.
    void fakeBuild() {
        m.display.LabelRadantal = "1200";
        m.shown.SystemRowCount = 1200;
    }

    std::unique_ptr<W> w;
    int clears = 0;
};
