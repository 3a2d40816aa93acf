/*
 * Builds four condition slots, each with a number label, a 7 x 4 grid of letter cells and count
 * cells 0..7. The scroll bar's value is the condition in slot 1, and the other slots follow it in
 * order. A press stores AbcdConditionClick and calls the condition code with its slot's condition
 * number. repaint colours every cell from the letters, locked counts and forbidden counts of the
 * four shown conditions, and runs on each scroll and on each AbcdConditions notice.
 */
#include "ranking/ui/AbcdConditionPanel.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/AbcdConditions.h"
#include "ranking/ui/PressLabel.h"
#include "widgets/ToolWindow.h"

#include <QPushButton>
#include <QScrollBar>

namespace {
// Index 0 is a blank, so letters 1..4 index A..D directly.
constexpr char kLetters[] = " ABCD";
}

AbcdConditionPanel::AbcdConditionPanel(ToolWindow& window) : QObject(&window), window_(window) {
    QWidget* client = window.client();
    Model& m = window.model();

    QFont small;
    small.setFamily(QStringLiteral("Arial"));
    small.setPixelSize(11);

    inUse_ = new QLabel(client);
    inUse_->setObjectName(QStringLiteral("Labelantalvlk"));
    inUse_->setGeometry(260, 394, 90, 15);

    scroll_ = new QScrollBar(Qt::Horizontal, client);
    scroll_->setObjectName(QStringLiteral("RullistV"));
    scroll_->setGeometry(143, 412, 300, 17);
    // 97 is the highest first condition, so slot 4 can then show 97 + 3 = 100.
    scroll_->setRange(1, 97);
    scroll_->setPageStep(1);  // a press in the trough steps one condition, as the arrows do
    scroll_->setSingleStep(1);
    scroll_->setValue(1);
    connect(scroll_, &QScrollBar::valueChanged, this, [this] { repaint(); });

    auto* clear = new QPushButton(QStringLiteral("0"), client);
    clear->setObjectName(QStringLiteral("Button12"));
    clear->setGeometry(120, 423, 19, 21);
    connect(clear, &QPushButton::clicked, this, [&m] { ConfirmClearAbcdConditions(m); });

    QFont numberFont;
    numberFont.setFamily(QStringLiteral("Arial"));
    numberFont.setPixelSize(13);

    const int numberLefts[5] = {0, 164, 239, 315, 390};
    for (int s = 1; s <= 4; ++s) {
        auto* l = new QLabel(QString::number(s), client);
        l->setObjectName(QStringLiteral("Vnr%1").arg(s));
        l->setFont(numberFont);
        l->setGeometry(numberLefts[s], s == 4 ? 431 : 430, 30, 14);
        l->setAlignment(Qt::AlignCenter);
        numbers_[s] = l;
        for (int leg = 1; leg <= 7; ++leg)
            for (int x = 1; x <= 4; ++x) {
                // Slots are 76 pixels apart, letters 15 and legs 16. For example, slot 2, letter
                // C, leg 3 lands at x = 142 + 76 + 30 = 248 and y = 448 + 32 = 480.
                PressLabel* cell = makeCell(client, QStringLiteral("V%1%2%3").arg(s).arg(leg).arg(QLatin1Char(kLetters[x])),
                                            QStringLiteral(" ") + QLatin1Char(kLetters[x]), 142 + 76 * (s - 1) + 15 * (x - 1),
                                            448 + 16 * (leg - 1), 14, 15, colours::clWhite, colours::clSilver, Qt::AlignLeft | Qt::AlignVCenter);
                cell->setFont(small);
                connect(cell, &PressLabel::pressed, this, [this, s, leg, x] {
                    Model& mm = window_.model();
                    // The click code is letter x 10 + leg, so C in leg 3 gives 33.
                    mm.AbcdConditionClick = x * 10 + leg;
                    ToggleAbcdConditionCell(mm, conditionOfSlot(s));
                });
                letters_[s][leg][x] = cell;
            }
        for (int k = 0; k <= 7; ++k) {
            // The counts stand with 7 on top: k = 7 sits at y 448 and k = 0 at 448 + 98 = 546.
            PressLabel* cell = makeCell(client, QStringLiteral("V%1%2").arg(s).arg(k), QString::number(k), 203 + 76 * (s - 1),
                                        448 + 14 * (7 - k), 13, 14, colours::clWhite, colours::clSilver);
            cell->setFont(small);
            connect(cell, &PressLabel::pressed, this, [this, s, k] {
                Model& mm = window_.model();
                mm.AbcdConditionClick = k;
                const int n = conditionOfSlot(s);
                // A locked count ignores presses; the toggle itself reads k from
                // AbcdConditionClick.
                if (mm.AbcdConditionLockedCounts[k][n] == 0) ToggleAbcdConditionCount(mm, n);
            });
            counts_[s][k] = cell;
        }
    }
    for (int leg = 1; leg <= 7; ++leg)
        for (int left : {101, 446}) {
            auto* l = new QLabel(QStringLiteral(" Avd %1 ").arg(leg), client);
            l->setFont(small);
            l->move(left, 448 + 16 * (leg - 1));
            l->adjustSize();
        }

    connect(&m, &Model::changed, this, [this](unsigned changes) {
        if (changes & Model::AbcdConditions) repaint();
    });
    repaint();
}

// Slots 1..4 show conditions value .. value + 3.
int AbcdConditionPanel::conditionOfSlot(int slot) const { return scroll_->value() + slot - 1; }

void AbcdConditionPanel::repaint() {
    const Model& m = window_.model();
    for (int s = 1; s <= 4; ++s) {
        const int n = conditionOfSlot(s);
        const QString number = QString::number(n);
        if (numbers_[s]->text() != number) numbers_[s]->setText(number);
        for (int leg = 1; leg <= 7; ++leg)
            for (int x = 1; x <= 4; ++x) {
                // A chosen letter is drawn in its rank colour with black text, otherwise white on
                // silver.
                if (m.AbcdConditionLetters[leg][x][n] == 1) letters_[s][leg][x]->setColours(colours::rankColour(x), colours::clBlack);
                else letters_[s][leg][x]->setColours(colours::clWhite, colours::clSilver);
            }
        for (int k = 7; k >= 0; --k) {
            // A locked count stays white on silver; an open one is red when forbidden and lime
            // when allowed.
            if (m.AbcdConditionLockedCounts[k][n] == 1) counts_[s][k]->setColours(colours::clWhite, colours::clSilver);
            else counts_[s][k]->setColours(m.AbcdConditionForbiddenCounts[k][n] != 0 ? colours::clRed : colours::clLime, colours::clBlack);
        }
    }
    if (inUse_->text() != m.display.Labelantalvlk) inUse_->setText(m.display.Labelantalvlk);
}
