#pragma once
// The font-style lines of the settings files: "Fet", "Kursiv", "Understruken"
// and "Genomstruken" when on, the same word after "ej" when off.

#include <QFont>
#include <QString>

namespace fontwords {

struct Style {
    const char* token;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};

inline constexpr Style kStyles[] = {{"Fet", &QFont::bold, &QFont::setBold},
                                    {"Kursiv", &QFont::italic, &QFont::setItalic},
                                    {"Understruken", &QFont::underline, &QFont::setUnderline},
                                    {"Genomstruken", &QFont::strikeOut, &QFont::setStrikeOut}};

// `token` when on, "ej" and `token` when off.
inline QString word(bool on, const char* token) {
    return (on ? QString() : QStringLiteral("ej")) + QString::fromUtf8(token);
}

}  // namespace fontwords
