#pragma once
// A leg's horse mask as the stores hold it: bit h-1 for start number h.

#include <cstdint>
#include <initializer_list>

template <typename Horses>
uint16_t maskOf(const Horses& horses) {
    uint16_t mask = 0;
    for (int h : horses) mask |= static_cast<uint16_t>(1u << (h - 1));
    return mask;
}

inline uint16_t maskOf(std::initializer_list<int> horses) { return maskOf<std::initializer_list<int>>(horses); }
