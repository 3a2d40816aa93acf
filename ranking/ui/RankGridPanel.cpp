/*
 * Lays out the rank grid, the winner-count selectors and the horse count on the window's client
 * area, and keeps the cells and selectors in arrays indexed from 1. It repaints them from the
 * model whenever the model reports a change in ranks or winner counts. A cell press stores a click
 * code and hands its leg to SetRankLeg; a selector press clears the computed system and toggles
 * one winner count.
 */
#include "ranking/ui/RankGridPanel.h"

#include "model/ClearComputedSystem.h"
#include "model/Colours.h"
#include "model/Model.h"
#include "ranking/RankRecount.h"
#include "ranking/RankSetter.h"
#include "ranking/ui/PressLabel.h"
#include "widgets/ToolWindow.h"
#include "widgets/WidgetLook.h"

namespace {
// Index 0 is a pad, so rank g = 1..4 reads its letter A..D directly.
constexpr char kLetters[] = " ABCD";

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    return look::addLabel(parent, name, text, left, top);
}
}  // namespace

RankGridPanel::RankGridPanel(ToolWindow& window) : QObject(&window), window_(window) {
    QWidget* client = window.client();
    for (int leg = 1; leg <= 7; ++leg) {
        for (int g = 1; g <= 4; ++g) {
            // Each leg takes 61 pixels and each rank column 15, so leg 2, rank C starts at 41 + 61
            // + 30 = 132.
            const int left = 41 + 61 * (leg - 1) + 15 * (g - 1);
            plainLabel(client, {}, QString(QLatin1Char(kLetters[g])), left + 3, 130);
            for (int h = 1; h <= 15; ++h) {
                // The start number is padded to two digits: leg 2, rank 3, horse 7 is named R2307.
                const QString name = QStringLiteral("R%1%2%3").arg(leg).arg(g).arg(h, 2, 10, QLatin1Char('0'));
                PressLabel* cell = makeCell(client, name, QString(), left, 147 + 15 * (h - 1), 14, 14, colours::clWhite,
                                            colours::clBlack);
                connect(cell, &PressLabel::pressed, this, [this, leg, g, h] { rankPressed(leg, g, h); });
                cells_[leg][g][h] = cell;
            }
        }
    }
    // Row numbers on both sides; two-digit numbers start four pixels further left.
    for (int h = 1; h <= 15; ++h) {
        const int top = 147 + 15 * (h - 1);
        plainLabel(client, {}, QString::number(h), h < 10 ? 28 : 24, top);
        plainLabel(client, {}, QString::number(h), h < 10 ? 475 : 471, top);
    }
    for (int g = 1; g <= 4; ++g) {
        for (int k = 0; k <= 7; ++k) {
            const QString name = QStringLiteral("%1vin%2").arg(QLatin1Char(kLetters[g])).arg(k);
            // Names run from Avin0 to Dvin7; count 7 sits at the top, at y 432, and count 0 at the
            // bottom, at y 544.
            PressLabel* s = makeCell(client, name, QString::number(k), 21 + 16 * (g - 1), 432 + 16 * (7 - k), 14, 15,
                                     colours::clWhite, colours::clSilver);
            connect(s, &PressLabel::pressed, this, [this, g, k] { selectorPressed(g, k); });
            selectors_[g][k] = s;
        }
    }
    plainLabel(client, QStringLiteral("LabelVinnare"), QStringLiteral("Vinnare"), 24, 408);
    PressLabel* forbidden = makeCell(client, QStringLiteral("Label9"), QStringLiteral(" Förbjudet "), 24, 391, 0, 15, colours::clRed,
                                     colours::clBlack);
    // Created with width 0, each legend label takes its width from its text, so the second label
    // is placed only after the first has been sized.
    forbidden->adjustSize();
    PressLabel* allowed = makeCell(client, QStringLiteral("Label12"), QStringLiteral(" Tillåtet "), forbidden->geometry().right() + 3, 391,
                                   0, 15, colours::clLime, colours::clBlack);
    allowed->adjustSize();
    plainLabel(client, QStringLiteral("LabelAntalhastar"), QStringLiteral("Antal hästar"), 41, 374);
    antalkusar_ = plainLabel(client, QStringLiteral("Antalkusar"), QStringLiteral("0"), 130, 374);
    antalkusar_->resize(40, antalkusar_->height());

    connect(&window.model(), &Model::changed, this, [this](unsigned changes) {
        // Other kinds of change leave the grid alone; the call below gives the first paint from
        // the model as it stands.
        if (changes & (Model::Ranks | Model::WinnerCounts)) repaint();
    });
    repaint();
}

void RankGridPanel::repaint() {
    const Model& m = window_.model();
    for (int leg = 1; leg <= 7; ++leg) {
        const auto& b = m.HorseRanks[leg].b;
        for (int g = 1; g <= 4; ++g)
            for (int h = 1; h <= 15; ++h) {
                PressLabel* cell = cells_[leg][g][h];
                // A cell shows its number in its rank's colour only when the leg's table holds
                // exactly 1 there; any other value paints it blank and white.
                const bool member = b[g][h] == 1;
                const QString text = member ? QString::number(h) : QString();
                // Text is set only when it differs; setColours skips equal colours itself.
                if (cell->text() != text) cell->setText(text);
                cell->setColours(member ? colours::rankColour(g) : colours::clWhite, colours::clBlack);
            }
    }
    for (int g = 1; g <= 4; ++g)
        for (int k = 0; k <= 7; ++k) {
            // Locked counts keep the silver-on-white look they were created with; the others turn
            // lime when allowed and red when not, matching the two legend labels.
            if (m.LockedWinnerCounts[k][g] == 1) selectors_[g][k]->setColours(colours::clWhite, colours::clSilver);
            else selectors_[g][k]->setColours(m.AllowedWinnerCounts[k][g] == 1 ? colours::clLime : colours::clRed, colours::clBlack);
        }
    if (antalkusar_->text() != m.display.Antalkusar) antalkusar_->setText(m.display.Antalkusar);
}

void RankGridPanel::rankPressed(int leg, int rank, int h) {
    Model& m = window_.model();
    // The code packs rank and start number together, so rank 3, horse 7 gives 307.
    m.RankClickCode = rank * 100 + h;
    SetRankLeg(m, leg);
}

void RankGridPanel::selectorPressed(int rank, int k) {
    Model& m = window_.model();
    Model::Batch batch(m);
    ClearComputedSystem(m);
    m.WinnerCountClick = k;
    ToggleWinnerCount(m, rank, k);
}
