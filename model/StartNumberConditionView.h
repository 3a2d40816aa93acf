#pragma once
// What the start-number condition window and the group-condition window show.
// The condition routines paint into this state exactly as they would paint the
// controls, so that they run (and are tested) without any window; the windows
// copy it into their controls whenever the model reports Model::Conditions.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct StartNumberConditionView {
    // ScrollBar1: panel 1 shows condition p, panel 2 condition p + 1 (p in 1..99).
    int32_t position = 1;

    // The two "aktiv" boxes aktiv1 and aktiv2 ([1] and [2]).
    std::array<bool, 3> aktivTicked{};

    // Edit1 and Edit2: what the edit shows, and a counter that moves whenever
    // code writes the text (typing does not move it, so the edit keeps what
    // was typed until the panel is painted again).
    std::array<QString, 3> editText{};
    uint32_t editSerial = 0;

    // Cells v{panel}a{leg}{start number}: background and digit colour ($BBGGRR).
    std::array<std::array<std::array<uint32_t, 16>, 8>, 3> cellColour{};
    std::array<std::array<std::array<uint32_t, 16>, 8>, 3> cellFontColour{};

    // Count labels v{panel}{k}: background colour and whether they take clicks.
    std::array<std::array<uint32_t, 8>, 3> countColour{};
    std::array<std::array<bool, 8>, 3> countEnabled{};

    QString Vlkrubrik = QStringLiteral("Villkor på startnr, 0 st");
    QString Laktiva;
    QString Vnr1 = QStringLiteral("1"), Vnr2 = QStringLiteral("2");

    // StringGrid1: row 0 is the heading; each row has 8 columns.
    std::vector<std::array<QString, 8>> driverGrid;
    QString Label21 = QStringLiteral("Exempel:");
    QString Label23;

    // Enabled state of the member boxes of each start-number condition in
    // the group-condition window (the same in all three groups).
    std::array<bool, 101> groupBoxEnabled{};

    StartNumberConditionView() {
        for (auto& panel : cellColour)
            for (auto& leg : panel) leg.fill(0xFFFFFF);
        for (auto& panel : cellFontColour)
            for (auto& leg : panel) leg.fill(0x000000);
        for (auto& panel : countColour) panel.fill(0xFFFFFF);
        for (auto& panel : countEnabled) panel.fill(true);
        groupBoxEnabled.fill(true);
        driverGrid.push_back({QStringLiteral("Kusk"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    }
};
