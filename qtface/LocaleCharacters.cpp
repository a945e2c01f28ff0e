/*
 * Reduces QLocale's strings to single code page bytes: a string of one UTF-16 unit is looked up,
 * tested for its role, and replaced by '.' or 0 where it fails.
 */
#include "LocaleCharacters.h"

#include "AnsiText.h"
#include "DisplayText.h"

namespace Tavik {

namespace {

// The one character of a locale's string (QLocale gives strings, some of two UTF-16 units).
QChar Single(const QString& s) { return s.size() == 1 ? s.at(0) : QChar(); }

// Compared as uint8_t, since bytes from 0x80 up may be negative as char and would fail the test
// against the blank.
bool CouldSeparate(char c) { return c != '+' && c != '-' && !(c >= '0' && c <= '9') && uint8_t(c) >= ' '; }

}  // namespace

int CodePageByte(QChar c) { return c.isNull() ? -1 : UnicodeToAnsi(c.unicode()); }

QChar CodePageCharacter(char byte) { return byte == '\0' ? QChar() : QChar(char16_t(AnsiToUnicode(uint8_t(byte)))); }

char LocaleDecimalPoint(const QLocale& locale, char taken) {
    const int byte = CodePageByte(Single(locale.decimalPoint()));
    // With ',' taken, a German locale's ',' falls back to '.'.
    if (byte < 0 || !IsValidDecimalPoint(char(byte)) || char(byte) == taken) return '.';
    return char(byte);
}

char LocaleGroupSeparator(const QLocale& locale, char point) {
    const QChar c = Single(locale.groupSeparator());
    int byte = CodePageByte(c);
    if (byte < 0 && c.category() == QChar::Separator_Space) byte = 0xA0;
    if (byte <= 0 || !CouldSeparate(char(byte)) || char(byte) == point) return 0;
    return char(byte);
}

}  // namespace Tavik
