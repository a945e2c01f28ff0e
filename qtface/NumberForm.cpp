/*
 * Resolves the form in a fixed order: the explicit characters, then the point, then the locale's
 * separator, which has to differ from that point.
 */
#include "NumberForm.h"

#include <algorithm>

#include "LocaleCharacters.h"

std::optional<TNumberFormBytes> TNumberForm::Bytes() const {
    // -1 means unset or without a byte, which the next test tells apart; 0 is an explicit none.
    const int explicitSeparator = Separator ? (Separator->isNull() ? 0 : Tavik::CodePageByte(*Separator)) : -1;
    const int explicitPoint = Point.isNull() ? -1 : Tavik::CodePageByte(Point);
    if ((Separator && explicitSeparator < 0) || (!Point.isNull() && explicitPoint < 0)) return std::nullopt;
    TNumberFormBytes bytes;
    // The locale's point gives way to an explicit separator on it.
    bytes.Point = explicitPoint >= 0 ? char(explicitPoint)
                                     : Tavik::LocaleDecimalPoint(Locale, char(std::max(explicitSeparator, 0)));
    bytes.PastedSeparator = Tavik::LocaleGroupSeparator(Locale, bytes.Point);
    bytes.Separator = explicitSeparator >= 0 ? char(explicitSeparator) : GroupShown ? bytes.PastedSeparator : 0;
    return bytes;
}
