// Freeing the window set at the end of a run, with windows still shown and
// the focus in a field typed into and not left. No handler of a window may run
// once the set's freeing has begun, however it is wired: a slot, an event
// handler of its own ("Smart reducering" takes a points cell when it loses the
// focus), an event filter of the window or of the application, a queued call
// or a timer. Freeing moves the focus, hides windows and deactivates them;
// the windows are half freed by then.

#include "model/Model.h"
#include "shell/ui/WindowSet.h"
#include "systemfile/SystemFileFormat.h"
#include "systemfile/SystemFileWriter.h"

#include "WindowTest.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The kinds of field the windows have: what the user types into them, and
// the one thing of each that the user does and has not finished.
enum class Field { Line, Spin, Text, Check, Radio, GridCell };
constexpr std::array kFields = {Field::Line, Field::Spin, Field::Text, Field::Check, Field::Radio, Field::GridCell};

const char* fieldName(Field f) {
    switch (f) {
        case Field::Line: return "line edit";
        case Field::Spin: return "spin edit";
        case Field::Text: return "text box";
        case Field::Check: return "check box";
        case Field::Radio: return "radio button";
        case Field::GridCell: return "grid cell";
    }
    return "";
}

bool isKind(QWidget* c, Field kind) {
    switch (kind) {
        case Field::Line: {
            // A spin edit's own line edit counts as the spin edit.
            const auto* e = qobject_cast<QLineEdit*>(c);
            return e && !e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(c->parentWidget());
        }
        case Field::Spin: {
            const auto* s = qobject_cast<QAbstractSpinBox*>(c);
            return s && !s->isReadOnly();
        }
        case Field::Text: {
            if (const auto* t = qobject_cast<QPlainTextEdit*>(c)) return !t->isReadOnly();
            const auto* t = qobject_cast<QTextEdit*>(c);
            return t && !t->isReadOnly();
        }
        case Field::Check: return qobject_cast<QCheckBox*>(c) != nullptr;
        case Field::Radio: return qobject_cast<QRadioButton*>(c) != nullptr;
        case Field::GridCell: {
            const auto* v = qobject_cast<QAbstractItemView*>(c);
            return v && v->model() && v->model()->rowCount() > 0 &&
                   v->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed);
        }
    }
    return false;
}

// The first field of the kind on the window that the user can reach.
QWidget* firstField(const ToolWindow* w, Field kind) {
    for (QWidget* c : w->client()->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::ClickFocus) && isKind(c, kind)) return c;
    return nullptr;
}

struct WindowSetTeardown : WindowTest<> {
    // Opens the window over the shown main window and makes it the active one.
    ToolWindow* openActive(const QString& name) {
        ToolWindow* main = windows->mainWindow();
        main->show();
        ToolWindow* w = windows->get(name);
        if (w != main) w->open();
        if (!w->isVisible()) return w;
        EXPECT_TRUE(makeActive(w)) << name.toStdString();
        return w;
    }
    // The offscreen platform activates a shown window when it next takes the
    // window system's events; those are taken first.
    static bool makeActive(QWidget* w) {
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(w);
        return w->isActiveWindow();
    }

    // Gives the field the focus and starts what the user does in it: text
    // typed over its own, a key held down, a grid cell's editor opened.
    // Nothing leaves the field; returns the control that has the focus.
    static QWidget* startTyping(QWidget* f, Field kind) {
        f->setFocus(Qt::MouseFocusReason);
        switch (kind) {
            case Field::Line:
                static_cast<QLineEdit*>(f)->selectAll();
                QTest::keyClicks(f, QStringLiteral("77"));
                break;
            case Field::Spin:
                static_cast<QAbstractSpinBox*>(f)->selectAll();
                QTest::keyClicks(f, QStringLiteral("7"));
                break;
            case Field::Text: QTest::keyClicks(f, QStringLiteral("77")); break;
            case Field::Check:
            case Field::Radio: QTest::keyPress(f, Qt::Key_Space); break;
            case Field::GridCell: {
                auto* v = static_cast<QAbstractItemView*>(f);
                v->setCurrentIndex(v->model()->index(0, 0));
                QTest::keyClick(v, Qt::Key_7);
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
                EXPECT_NE(QApplication::focusWidget(), v) << "no cell editor opened";
                break;
            }
        }
        return QApplication::focusWidget();
    }

    // Frees the set and checks that nothing of the model changed meanwhile:
    // no notice, no message or question, nothing a system file holds (the
    // points cells and the payouts among it).
    void freeAndExpectNoHandler() {
        const QByteArray system = systemfile::EncodeSystemFile(systemfile::CaptureSystemFile(m));
        const auto points = m.SingleRowPoints;
        const auto payouts = m.PayoutPerRow;
        int notices = 0;
        QObject listener;
        QObject::connect(&m, &Model::changed, &listener, [&](unsigned) { ++notices; });
        dialogs.clear();

        windows.reset();

        EXPECT_EQ(notices, 0);
        EXPECT_TRUE(dialogs.log.empty()) << dialogs.allTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m.SingleRowPoints, points);
        EXPECT_EQ(m.PayoutPerRow, payouts);
        EXPECT_EQ(systemfile::EncodeSystemFile(systemfile::CaptureSystemFile(m)), system);
    }
};

// The object names of the windows the program shows.
std::vector<QString> shownWindows() {
    std::vector<QString> out;
    for (const WindowSpec& s : WindowSet::table())
        if (s.opening != Opening::Never) out.push_back(QString::fromLatin1(s.objectName));
    return out;
}

// Every window that the program shows, and in it the first field of each
// kind: the window opened and active, the field typed into and not left,
// then the set freed. The modeless windows without a field are freed
// together, all shown, each made the active one in turn (a fresh set for
// each would only make the test slower); a modal one alone, active.
TEST_F(WindowSetTeardown, FreeingTheSetWithAFieldOfAnyWindowTypedIntoAndNotLeftRunsNoHandler) {
    std::vector<std::pair<QString, std::optional<Field>>> cases;
    createWindows();
    int together = 0;
    for (const QString& name : shownWindows()) {
        ToolWindow* w = openActive(name);
        if (!w->isVisible()) continue;  // does not open on an empty system
        const size_t before = cases.size();
        for (Field kind : kFields)
            if (firstField(w, kind)) cases.emplace_back(name, kind);
        const bool alone = cases.size() > before || w->isModal();
        if (cases.size() == before && alone) cases.emplace_back(name, std::nullopt);
        if (alone && w != windows->mainWindow()) w->hide();
        together += alone ? 0 : 1;
    }
    ASSERT_GT(together, 0);
    {
        SCOPED_TRACE(std::to_string(together) + " windows without a field, all shown");
        freeAndExpectNoHandler();
    }

    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name.toStdString() + ", " + (kind ? fieldName(*kind) : "no field"));
        createWindows();
        ToolWindow* w = openActive(name);
        ASSERT_TRUE(w->isVisible());
        if (kind) {
            QWidget* f = firstField(w, *kind);
            ASSERT_NE(f, nullptr);
            SCOPED_TRACE(f->objectName().toStdString());
            QWidget* focus = startTyping(f, *kind);
            ASSERT_NE(focus, nullptr);
            ASSERT_TRUE(focus == f || f->isAncestorOf(focus));
        }
        ASSERT_TRUE(w->isActiveWindow());
        freeAndExpectNoHandler();
    }
}

// Both payout windows: a payout typed and left in one is taken; the other,
// typed and not left, is not.
struct PayoutCase {
    const char* first;   // the window whose payout is typed and left
    const char* second;  // the window whose payout field keeps the focus
    int correct;         // the payout field (7, 6 or 5 correct) in both
};

std::ostream& operator<<(std::ostream& os, const PayoutCase& c) {
    return os << c.first << "_then_" << c.second << "_" << c.correct;
}

struct PayoutWindowsTeardown : WindowSetTeardown, ::testing::WithParamInterface<PayoutCase> {
    QLineEdit* payoutField(const char* window, int correct) {
        return find<QLineEdit>(windows->get(QString::fromLatin1(window)), QStringLiteral("Utd%1Edit").arg(correct));
    }
    // Makes the window active, clicks into its payout field and types `text`
    // over what it holds; Tab leaves the field when `leave` is true.
    void typePayout(const char* window, int correct, const QString& text, bool leave) {
        ToolWindow* w = windows->get(QString::fromLatin1(window));
        ASSERT_TRUE(makeActive(w));
        QLineEdit* e = payoutField(window, correct);
        e->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(e->hasFocus());
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        if (leave) QTest::keyClick(e, Qt::Key_Tab);
    }
};

TEST_P(PayoutWindowsTeardown, FreeingTheSetWithTheFocusInAPayoutFieldRunsNoHandler) {
    const PayoutCase& c = GetParam();
    createWindows();
    windows->mainWindow()->show();
    windows->open(QStringLiteral("Retta2"));
    windows->open(QStringLiteral("Chans"));
    typePayout(c.first, c.correct, QStringLiteral("250"), true);
    ASSERT_EQ(m.PayoutPerRow[c.correct], 250);
    typePayout(c.second, c.correct, QStringLiteral("4711"), false);
    ASSERT_TRUE(payoutField(c.second, c.correct)->hasFocus());
    ASSERT_TRUE(windows->get(QString::fromLatin1(c.second))->isVisible());

    // The field was never left: its text is not taken.
    freeAndExpectNoHandler();
    EXPECT_EQ(m.PayoutPerRow[c.correct], 250);
}

INSTANTIATE_TEST_SUITE_P(EveryField, PayoutWindowsTeardown,
                         ::testing::Values(PayoutCase{"Retta2", "Chans", 7}, PayoutCase{"Retta2", "Chans", 6},
                                           PayoutCase{"Retta2", "Chans", 5}, PayoutCase{"Chans", "Retta2", 7},
                                           PayoutCase{"Chans", "Retta2", 6}, PayoutCase{"Chans", "Retta2", 5}));

// The handlers a window can have besides its slots, each noting what it is
// handed once the set's freeing has begun. The toolkit's own bookkeeping of
// the object tree still reaches the objects being freed; nothing else does.
bool isTreeBookkeeping(QEvent::Type t) {
    switch (t) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
        case QEvent::ChildPolished:
        case QEvent::ParentAboutToChange:
        case QEvent::ParentChange:
        case QEvent::DeferredDelete:
            return true;
        default:
            return false;
    }
}

struct Notes {
    bool freeing = false;
    std::set<std::string> seen;
    void note(const char* by, const QEvent* e) {
        if (freeing && !isTreeBookkeeping(e->type()))
            seen.insert(std::string(by) + ": " + QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type()));
    }
    void note(const char* what) {
        if (freeing) seen.insert(what);
    }
};

// A field with event handlers of its own (event() sees them all: focus,
// hiding, activation, painting, timers and queued calls).
class NotingEdit : public QLineEdit {
public:
    NotingEdit(QWidget* parent, Notes& notes) : QLineEdit(parent), notes_(notes) {}

protected:
    bool event(QEvent* e) override {
        notes_.note("field", e);
        return QLineEdit::event(e);
    }

private:
    Notes& notes_;
};

// An event filter owned by a window.
class NotingFilter : public QObject {
public:
    NotingFilter(QObject* parent, Notes& notes, const char* name) : QObject(parent), notes_(notes), name_(name) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        notes_.note(name_, e);
        return false;
    }

private:
    Notes& notes_;
    const char* name_;
};

// Hands on whatever waits in the event queue when it is freed: a window
// freed first delivers, in the middle of the set's freeing, the events and
// calls that the others were sent before it began.
class QueueRunner : public QObject {
public:
    using QObject::QObject;
    ~QueueRunner() override { QCoreApplication::processEvents(); }
};

TEST_F(WindowSetTeardown, NoHandlerOfAWindowRunsOnceFreeingHasBegunHoweverItIsWired) {
    Notes notes;
    createWindows();
    ToolWindow* w = openActive(QStringLiteral("ReduceraF"));
    auto* field = new NotingEdit(w->client(), notes);
    field->setGeometry(10, 10, 60, 16);
    field->show();
    // Filters of the main window, freed last: one on the field, one on the
    // whole application.
    field->installEventFilter(new NotingFilter(windows->mainWindow(), notes, "filter on the field"));
    qApp->installEventFilter(new NotingFilter(windows->mainWindow(), notes, "application filter"));
    QObject::connect(qApp, &QApplication::focusChanged, field, [&] { notes.note("focus change slot"); });
    QObject::connect(field, &QLineEdit::editingFinished, field, [&] { notes.note("editing-finished slot"); });
    new QueueRunner(windows->inOrder().back());

    ASSERT_EQ(startTyping(field, Field::Line), field);
    QMetaObject::invokeMethod(field, [&] { notes.note("queued call"); }, Qt::QueuedConnection);
    field->startTimer(0);
    notes.freeing = true;
    windows.reset();
    notes.freeing = false;

    EXPECT_EQ(notes.seen, std::set<std::string>{});
}

}  // namespace
