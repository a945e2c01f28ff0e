// Texts of the class library are single-byte strings in the ANSI code page (Windows-1252).
#pragma once

#include <string>

char32_t AnsiToUnicode(unsigned char ch);
// The code page's byte for a character, or -1 when it has none.
int UnicodeToAnsi(char32_t ch);
