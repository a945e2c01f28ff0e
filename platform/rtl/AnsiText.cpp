/*
 * Maps Windows-1252 bytes to Unicode by a small table for 0x80..0x9F and by equal value elsewhere;
 * the way back searches the same table.
 */
#include "AnsiText.h"

// 0x80..0x9F differ from Latin-1; 0 marks an unassigned byte.
static constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t AnsiToUnicode(unsigned char ch) {
    // 0x80 gives 0x20AC; unassigned 0x81 stays 0x81.
    if (ch >= 0x80 && ch < 0xA0) return kHigh[ch - 0x80] ? kHigh[ch - 0x80] : char32_t(ch);
    return ch;
}

int UnicodeToAnsi(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch < 0x100)) return int(ch);
    // Zero has returned above, so it cannot match an unassigned entry.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}
