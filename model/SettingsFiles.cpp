#include "model/SettingsFiles.h"

#include "model/Colours.h"
#include "model/Model.h"
#include "model/TextFile.h"
#include "model/DataFolder.h"

namespace settings {

bool writeStartruta(const Model& m, bool show, QString* error) {
    return textfile::write(datafolder::file(m.DataFolder, kStartruta), {show ? kShowGuide : kHideGuide}, error);
}

QString readFerginst(Model& m) {
    m.PointConditionFormColor = colours::DefaultPointConditionFormColor;
    m.OtherConditionFormColor = colours::DefaultOtherConditionFormColor;
    m.StartNumberConditionFormColor = colours::DefaultStartNumberConditionFormColor;
    const QString path = datafolder::file(m.DataFolder, kFerginst);
    QString err;
    const auto lines = textfile::read(path, &err);
    if (!lines) return QStringLiteral("%1 kunde inte läsas: %2").arg(kFerginst, err);
    uint32_t* targets[3] = {&m.PointConditionFormColor, &m.OtherConditionFormColor, &m.StartNumberConditionFormColor};
    for (int i = 0; i < 3; ++i) {
        if (i >= lines->size())
            return QStringLiteral("%1: rad %2 saknas.").arg(kFerginst).arg(i + 1);
        const auto v = textfile::toInt(lines->at(i));
        if (!v || *v < 0 || *v > 0xFFFFFF)
            return QStringLiteral("'%1' är inget giltigt heltal (%2, rad %3).").arg(lines->at(i), kFerginst).arg(i + 1);
        *targets[i] = static_cast<uint32_t>(*v);
    }
    return {};
}

bool writeFerginst(const Model& m) {
    return textfile::write(datafolder::file(m.DataFolder, kFerginst),
                           {QString::number(m.PointConditionFormColor), QString::number(m.OtherConditionFormColor),
                            QString::number(m.StartNumberConditionFormColor)});
}

QStringList grafinstLines(const Model& m) {
    return {m.ShowPublicShareSeries == 1 ? QStringLiteral("streckJA") : QStringLiteral("streckNEJ"),
            m.ShowMultiCouponSeries == 1 ? QStringLiteral("flerkupongJA") : QStringLiteral("flerkupongNEJ"),
            m.ShowReducedSeries == 1 ? QStringLiteral("reducJA") : QStringLiteral("reducNEJ"),
            m.PublicShareSeriesColour, m.MultiCouponSeriesColour, m.ReducedSeriesColour};
}

bool writeGrafinst(const Model& m) {
    return textfile::write(datafolder::file(m.DataFolder, kGrafinst), grafinstLines(m));
}

bool writeListOffsets(const Model& m) {
    return textfile::write(datafolder::file(m.DataFolder, kListOffsets),
                           {QString::number(m.StartListWindowTopOffset), QString::number(m.StartListWindowLeftOffset)});
}

void applyOffset(int32_t& value, int offset) {
    if (offset >= 1 && offset <= 200) value = offset;
}

void applyOffsetText(int32_t& value, const QString& text) {
    if (const auto v = textfile::toInt(text)) applyOffset(value, *v);
}

QString versionNoticeAddress(const Model& m) {
    const auto lines = textfile::read(datafolder::file(m.DataFolder, kVersionAddress));
    if (lines && !lines->isEmpty() && !lines->first().trimmed().isEmpty()) return lines->first().trimmed();
    return kDefaultVersionNoticeAddress;
}

}  // namespace settings
