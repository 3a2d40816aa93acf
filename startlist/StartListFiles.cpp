/*
 * Reads and writes the start-list window's user files and the CSV export. Own-order and points
 * files share one layout of 105 integer lines, seven legs of fifteen, which read105 maps into a
 * [leg][slot] array; an own order must also be a permutation in each leg. Each user action opens a
 * dialog through m.dialogs() and treats an empty name as cancel. It forces the extension with
 * withExtension and commits to the model only after the whole file parsed. Afterwards it notifies
 * StartList so the window refreshes.
 */
#include "startlist/StartListFiles.h"

#include "model/Model.h"
#include "model/TextFile.h"
#include "model/UserFiles.h"
#include "model/DataFolder.h"
#include "model/SettingsFiles.h"
#include "startlist/StartListDragDrop.h"
#include "startlist/StartListOrders.h"

#include <QFileInfo>

namespace startlist {

QStringList OwnOrderLines(const Model& m) {
    QStringList lines;
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) lines << QString::number(m.DisplayOrder[leg][p]);
    return lines;
}

namespace {
std::optional<std::array<std::array<int32_t, 16>, 8>> read105(const QStringList& lines, int* badLine) {
    std::array<std::array<int32_t, 16>, 8> v{};
    // Line index i maps to leg i/15+1 and slot i%15+1; for example i=17 lands in leg 2, slot 3.
    // Lines after the 105th are ignored.
    for (int i = 0; i < 105; ++i) {
        // A file shorter than 105 lines fails at its first missing line, and *badLine reports that
        // line the same way as a non-integer one.
        const std::optional<int> x = i < lines.size() ? textfile::toInt(lines[i]) : std::nullopt;
        if (!x) {
            if (badLine) *badLine = i + 1;
            return std::nullopt;
        }
        v[i / 15 + 1][i % 15 + 1] = *x;
    }
    return v;
}
}  // namespace

std::optional<std::array<std::array<int32_t, 16>, 8>> ParseOwnOrder(const QStringList& lines) {
    auto v = read105(lines, nullptr);
    if (!v) return std::nullopt;
    for (int leg = 1; leg <= 7; ++leg)
        if (!IsLegPermutation((*v)[leg].data())) return std::nullopt;
    return v;
}

std::optional<std::array<std::array<int32_t, 16>, 8>> ParsePointsLines(const QStringList& lines, int* badLine) {
    // The values are not range-checked; any integer is taken as a point.
    return read105(lines, badLine);
}

namespace {
QString cell(const QString& text) {
    QString t = text;
    // CSV quoting: a"b becomes "a""b", and every cell is quoted, even an empty one.
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}
QString row(std::initializer_list<QString> cells) {
    QStringList out;
    for (const QString& c : cells) out << cell(c);
    return out.join(QLatin1Char(','));
}
}  // namespace

QStringList StartListCsvLines(const Model& m) {
    QStringList lines;
    lines << row({QString(), m.TrackName});
    lines << row({QString(), QStringLiteral("Hämtad ") + m.FetchedAtText});
    for (int leg = 1; leg <= 7; ++leg) {
        // Only the first ten characters of the leg's slot-1 info text serve as its heading.
        const QString head = m.LegInfoTexts[leg][1].left(10);
        if (leg == 1)
            lines << row({QString(), head, QString(), QStringLiteral("Streck"), QStringLiteral("Odds"), QStringLiteral("Poäng"),
                          QStringLiteral("Strukna")});
        else
            lines << row({QString(), head});
        // Rows follow start number, not DisplayOrder, and horses not marked present are left out.
        for (int h = 1; h <= 15; ++h) {
            if (m.HorsePresent[leg][h] != 1) continue;
            lines << row({QString::number(h), m.HorseNames[leg][h], m.DriverNames[leg][h], m.PublicShareTexts[leg][h],
                          m.OddsTexts[leg][h], QString::number(m.HorsePoints[leg][h]),
                          m.ScratchedHorses[leg][h] == 1 ? QString::number(h) : QString()});
        }
        // A row of one empty quoted cell separates the legs.
        lines << row({QString()});
    }
    return lines;
}

}  // namespace startlist

void SaveOwnOrderFile(Model& m) {
    const QString chosen = m.dialogs().saveFileName({QStringLiteral("Spara egen ordning"), QStringLiteral("Egen ordning (*.odg)"),
                                                     QStringLiteral("odg"), QString(), QString()});
    if (chosen.isEmpty()) return;
    userfiles::writeAskingOverwrite(m, startlist::withExtension(chosen, QStringLiteral(".odg")), startlist::OwnOrderLines(m));
}

bool LoadOwnOrderFile(Model& m, QString* rememberedPath) {
    const QString chosen = m.dialogs().openFileName({QStringLiteral("Hämta egen ordning"), QStringLiteral("Egen ordning (*.odg)"),
                                                     QStringLiteral("odg"), QString(), rememberedPath ? *rememberedPath : QString()});
    if (chosen.isEmpty()) return false;
    const QString path = startlist::withExtension(chosen, QStringLiteral(".odg"));
    if (!QFileInfo::exists(path)) {
        m.dialogs().information(userfiles::missingFileText(path));
        return false;
    }
    const std::optional<QStringList> lines = textfile::read(path);
    // The path is remembered once the file could be read, even if its content is then rejected.
    if (rememberedPath && lines) *rememberedPath = path;
    // Only a whole file of seven permutations is taken; anything else changes nothing.
    const auto order = lines ? startlist::ParseOwnOrder(*lines) : std::nullopt;
    if (!order) return false;
    for (int leg = 1; leg <= 7; ++leg)
        for (int p = 1; p <= 15; ++p) m.DisplayOrder[leg][p] = (*order)[leg][p];
    m.Lordning = QStringLiteral("egen");
    m.notify(Model::StartList);  // the panels follow the loaded order
    // Outside own-order mode, MoveHorseInOwnOrder only shows its notice. In that mode it works on
    // the drag codes last stored and, when they name horses of the leg, copies DisplayOrder into
    // OwnOrder and sets OwnOrderPresent.
    MoveHorseInOwnOrder(m);
    return true;
}

void SetPointsPresent(Model& m, bool present) {
    m.PointsPresent = present ? 1 : 0;
    // The box follows the flag, so it is enabled exactly when points are held.
    m.PointsBoxEnabled = m.PointsPresent;
    // A ticked box that cannot be unticked would keep stale labels on show.
    if (!present) m.PointsBoxTicked = false;
}

PointsReadResult ReadPointsFile(Model& m, QString* rememberedPath) {
    const QString chosen = m.dialogs().openFileName({QStringLiteral("Hämta poäng"), QStringLiteral("Poäng(*.str)"),
                                                     QStringLiteral("str"), QString(), rememberedPath ? *rememberedPath : QString()});
    if (chosen.isEmpty()) return PointsReadResult::Cancelled;
    const QString path = startlist::withExtension(chosen, QStringLiteral(".str"));
    if (!QFileInfo::exists(path)) {
        m.dialogs().information(userfiles::missingFileText(path));
        return PointsReadResult::Missing;
    }
    const std::optional<QStringList> lines = textfile::read(path);
    int bad = 0;
    const auto points = lines ? startlist::ParsePointsLines(*lines, &bad) : std::nullopt;
    if (!points) {
        m.dialogs().error(lines ? QStringLiteral("Poängen kunde inte läsas in: rad %1 i filen %2 är inget heltal.").arg(bad).arg(path)
                                : QStringLiteral("Filen %1 kunde inte läsas.").arg(path));
        return PointsReadResult::Bad;
    }
    // Unlike the own-order load, the path is remembered only after a successful parse.
    if (rememberedPath) *rememberedPath = path;
    for (int leg = 1; leg <= 7; ++leg)
        for (int h = 1; h <= 15; ++h) m.HorsePoints[leg][h] = (*points)[leg][h];
    SetPointsPresent(m, true);
    m.notify(Model::StartList);
    return PointsReadResult::Read;
}

void ExportStartListCsv(Model& m) {
    // Without a loaded start list there is nothing to export, so no dialog is opened.
    if (m.StartListLoaded == 0) {
        m.dialogs().notice(startlist::kMsgLoadStartListFirst);
        return;
    }
    const QString chosen = m.dialogs().saveFileName({QStringLiteral("Spara startlistan"), QStringLiteral("För kalkylprogram (*.csv)"),
                                                     QStringLiteral("csv"), QString(), QString()});
    if (chosen.isEmpty()) return;
    userfiles::writeAskingOverwrite(m, startlist::withExtension(chosen, QStringLiteral(".csv")), startlist::StartListCsvLines(m));
}

void ReadStartListWindowOffsets(Model& m) {
    const QString path = datafolder::file(m.DataFolder, settings::kListOffsets);
    if (!QFileInfo::exists(path)) return;
    const std::optional<QStringList> lines = textfile::read(path);
    // A missing or unreadable offsets file leaves both offsets as they were, with no message.
    if (lines) settings::offsetsFromLines(*lines, m.StartListWindowTopOffset, m.StartListWindowLeftOffset);
}
