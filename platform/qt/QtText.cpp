/*
 * Converts strings one character at a time through the code page mapping, so the byte count and
 * the QChar count stay equal.
 */
#include "QtText.h"

#include "AnsiText.h"

QString ToQString(const std::string& ansi) {
    QString s;
    s.reserve(int(ansi.size()));
    for (unsigned char ch : ansi) s.append(QChar(char16_t(AnsiToUnicode(ch))));
    return s;
}

std::string FromQString(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    for (QChar ch : text) {
        const int b = UnicodeToAnsi(ch.unicode());
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}
