// The characters a Qt face of the spin edit shows its number with. A program may set the decimal
// point and the thousand separator (an explicit none too); what it leaves unset comes from the
// face's locale: its point always, its group separator while the face shows one. Each becomes one
// byte of the library's code page, with the stand-ins of LocaleCharacters.h.
#pragma once

#include <QChar>
#include <QLocale>
#include <optional>

// The bytes the control is given.
struct TNumberFormBytes {
    char Point = '.';
    char Separator = 0;  // none
    // The locale's separator, which a pasted number may hold whether it is shown or not.
    char PastedSeparator = 0;
};

struct TNumberForm {
    QChar Point;                     // null: the locale's
    std::optional<QChar> Separator;  // unset: the locale's while GroupShown; QChar(): none
    bool GroupShown = false;
    QLocale Locale;

    // Nullopt when an explicit character has no byte in the code page.
    std::optional<TNumberFormBytes> Bytes() const;
};
