// A locale's decimal point and group separator as the spin edit can show them: one byte of the
// library's code page each, or a stand-in where the locale's character has none.
#pragma once

#include <QLocale>

namespace Tavik {

// The locale's decimal point, or '.' when it is not one character of the code page that can be
// a point (Arabic's U+066B, say) or when it is the byte `taken` (an explicit separator).
char LocaleDecimalPoint(const QLocale& locale, char taken);

// The locale's group separator, or 0 (none) when it cannot be shown beside `point`: a space of
// any width beyond the code page (French U+202F) becomes the no-break space U+00A0; a character
// beyond the code page, one that could not be a separator (a digit, a sign), or one equal to the
// point gives none.
char LocaleGroupSeparator(const QLocale& locale, char point);

// The byte of a character in the code page, or -1.
int CodePageByte(QChar c);
// The character of a byte of the code page; the null character for 0.
QChar CodePageCharacter(char byte);

}  // namespace Tavik
