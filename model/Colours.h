#pragma once
// Colours are kept as the platform's $BBGGRR numbers (blue in the high byte),
// the form in which settings files store them; this is the one place that
// turns them into RGB.

#include <QColor>
#include <cstdint>

namespace colours {

constexpr uint32_t clWhite = 0xFFFFFF;
constexpr uint32_t clBlack = 0x000000;
constexpr uint32_t clFuchsia = 0xFF00FF;
constexpr uint32_t clYellow = 0x00FFFF;
constexpr uint32_t clAqua = 0xFFFF00;
constexpr uint32_t clSilver = 0xC0C0C0;
constexpr uint32_t clLime = 0x00FF00;
constexpr uint32_t clRed = 0x0000FF;
constexpr uint32_t clBlue = 0xFF0000;
constexpr uint32_t clGray = 0x808080;
constexpr uint32_t clMaroon = 0x000080;
constexpr uint32_t clCream = 0xF0FBFF;
constexpr uint32_t StartListUnranked = 0xE8FFFF;  // the start-list window's unranked panels

constexpr uint32_t DefaultPointConditionFormColor = 11184640;
constexpr uint32_t DefaultOtherConditionFormColor = 11184640;
constexpr uint32_t DefaultStartNumberConditionFormColor = 14221311;

inline QColor fromBgr(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline uint32_t toBgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) | (static_cast<uint32_t>(c.blue()) << 16);
}

// Rank 1..4 (A..D) colour; unranked is white.
constexpr uint32_t rankColour(int rank) {
    switch (rank) {
    case 1: return clFuchsia;
    case 2: return clYellow;
    case 3: return clAqua;
    case 4: return clSilver;
    default: return clWhite;
    }
}

// Colour names used by the chart settings ("blue", "red", "lime", ...).
QColor fromName(const QString& name);

}  // namespace colours
