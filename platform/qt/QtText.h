// Conversions between the library's ANSI strings and Qt's strings.
#pragma once

#include <QString>
#include <string>

QString ToQString(const std::string& ansi);
std::string FromQString(const QString& text);
