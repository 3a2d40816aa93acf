#pragma once
// Fixture for the window tests that go by the main window: every window
// created as at start-up, the ones these tests drive at hand, the main
// window's buttons and labels, and "Chans" computed as a bettor does it.

#include "shell/ui/MainWindow.h"

#include "WindowTest.h"

#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

template <typename Dialogs = RecordingDialogs>
class MainWindowTest : public WindowTest<Dialogs> {
protected:
    MainWindowTest() {
        this->createWindows();
        main = this->windows->template as<MainWindow>("D75a");
        chance = window("Chans");
        smart = window("ReduceraF");
        estimate = window("Utdelningen");
        grading = window("Retta2");
        nesta = window("Nesta");
    }

    ToolWindow* window(const char* name) const { return this->windows->get(QString::fromLatin1(name)); }
    void clickMain(const char* name) { this->template click<QPushButton>(main, QString::fromLatin1(name)); }
    QString mainText(const char* name) const { return this->textOf(main, QString::fromLatin1(name)); }

    // "Chans" (its showing copies the main window's switches into its boxes);
    // `adjust`, in the window; no. 1 of every leg as the correct row;
    // 10000 kr for 7 correct and 100 kr for 6; "Beräkna"; back to the main
    // window.
    void computeChance(const std::function<void()>& adjust = {}) {
        clickMain("Button27");
        ASSERT_TRUE(chance->isVisible());
        this->activate(chance);
        if (adjust) adjust();
        for (int leg = 1; leg <= 7; ++leg)
            if (this->m.ChanceCorrectRow[leg] != 1)
                QTest::mouseClick(
                    this->template find<QLabel>(chance, QStringLiteral("rr%1%2").arg(leg).arg(1, 2, 10, QLatin1Char('0'))),
                    Qt::LeftButton);
        this->typeThenLeave(this->template find<QLineEdit>(chance, QStringLiteral("Utd7Edit")), QStringLiteral("10000"));
        this->typeThenLeave(this->template find<QLineEdit>(chance, QStringLiteral("Utd6Edit")), QStringLiteral("100"));
        this->template click<QPushButton>(chance, QStringLiteral("Button2"));  // "Beräkna"
        this->activate(main);
    }
    // All nine figures of "Chans".
    QStringList chanceFigures() const {
        QStringList f;
        for (const char* name :
             {"Lch7", "Lch6", "Lch5", "Lverde7", "Lverde6", "Lverde5", "Lsumverde", "Lprocentavinsats", "Label9"})
            f << this->textOf(chance, QString::fromLatin1(name));
        return f;
    }

    // "Se utdelningsfördelning", "Beräkna"; back to the main window.
    void computeEstimate() {
        clickMain("Button15");
        ASSERT_TRUE(estimate->isVisible());
        this->template click<QPushButton>(estimate, QStringLiteral("Button1"));
        this->activate(main);
    }
    // In "Rätta": no. 1 won legs 1..legs, no winner after them; "Rätta". The
    // window stays active.
    void gradeWinners(int legs) {
        this->activate(grading);
        for (int leg = 1; leg <= 7; ++leg) {
            const int wanted = leg <= legs ? 1 : 0;
            if (this->m.CorrectRow[leg] == wanted) continue;
            const int cell = wanted != 0 ? wanted : this->m.CorrectRow[leg];
            QTest::mouseClick(
                this->template find<QLabel>(grading, QStringLiteral("rr%1%2").arg(leg).arg(cell, 2, 10, QLatin1Char('0'))),
                Qt::LeftButton);
        }
        this->template click<QPushButton>(grading, QStringLiteral("Button1"));  // "Rätta"
    }
    // The heading and the fifteen counts of "Nästa avdelning".
    QStringList nextLeg() const {
        QStringList texts{this->textOf(nesta, QStringLiteral("Rubrik"))};
        for (int h = 1; h <= 15; ++h) texts << this->textOf(nesta, QStringLiteral("r%1").arg(h));
        return texts;
    }
    static QStringList emptyNextLeg() { return QStringList(16, QString()); }
    // Nothing but empty texts and zeros: a result not on show.
    static bool allEmpty(const QStringList& texts) {
        for (const QString& t : texts)
            if (!t.isEmpty() && t != QStringLiteral("0")) return false;
        return true;
    }

    MainWindow* main = nullptr;
    ToolWindow* chance = nullptr;    // "Chans"
    ToolWindow* smart = nullptr;     // "Smart reducering"
    ToolWindow* estimate = nullptr;  // "Beräknad utdelning"
    ToolWindow* grading = nullptr;   // "Rätta"
    ToolWindow* nesta = nullptr;     // "Nästa avd"
};
