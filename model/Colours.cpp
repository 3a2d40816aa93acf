/*
 * Turns a colour name into a QColor. It checks the sixteen names in the table first, then lets Qt
 * parse the text, and falls back to black when neither matches.
 */
#include "model/Colours.h"

#include <QString>

namespace colours {

QColor fromName(const QString& name) {
    struct Named { const char* name; uint32_t bgr; };
    static constexpr Named kNames[] = {
        {"black", clBlack}, {"white", clWhite}, {"fuchsia", clFuchsia}, {"yellow", clYellow},
        {"aqua", clAqua},   {"silver", clSilver}, {"lime", clLime},     {"red", clRed},
        {"blue", clBlue},   {"gray", clGray},   {"green", 0x008000},    {"maroon", 0x000080},
        {"navy", 0x800000}, {"olive", 0x008080}, {"purple", 0x800080},  {"teal", 0x808000},
    };
    // Case and surrounding blanks are ignored, so " Red " matches "red".
    const QString n = name.trimmed().toLower();
    for (const Named& c : kNames)
        if (n == QLatin1String(c.name)) return fromBgr(c.bgr);
    QColor c(n);
    return c.isValid() ? c : fromBgr(clBlack);
}

}  // namespace colours
