#pragma once
// "Ekonomi": the bettor's own ledger of rounds played, 100 rows of date,
// stake, winnings, balance and notes typed in place; it keeps, saves, loads
// and prints what the user typed and computes nothing.

#include "grading/Ledger.h"
#include "widgets/ToolWindow.h"

#include <QFont>

class QTableWidget;

class LedgerWindow : public ToolWindow {
    Q_OBJECT
public:
    LedgerWindow(AppContext& ctx, const WindowSpec& spec);

    const QFont& printFont() const { return printFont_; }

    ledger::Cells cells() const;
    void setCells(const ledger::Cells& cells);

private:
    void fetch();
    void save();
    void print();
    void chooseFont();

    QTableWidget* grid_ = nullptr;
    QFont printFont_;
    QString openPath_, savePath_;
};
