/*
 * Copies the colours of a Qt Quick item's palette into a QPalette by walking two levels of
 * objects, the palette and then its colour groups, through Qt's property system. Whatever can't be
 * read keeps the default-constructed QPalette's colour.
 */
#include "ItemPalette.h"

#include <QQuickItem>
#include <QVariant>
#include <iterator>

namespace {

struct TRole {
    const char* Name;  // of the colour group's property
    QPalette::ColorRole Role;
};

// Names must match the properties exactly: a misspelt one compiles, and its role is silently
// skipped.
constexpr TRole kRoles[] = {
    {"window", QPalette::Window},
    {"windowText", QPalette::WindowText},
    {"base", QPalette::Base},
    {"alternateBase", QPalette::AlternateBase},
    {"text", QPalette::Text},
    {"button", QPalette::Button},
    {"buttonText", QPalette::ButtonText},
    {"brightText", QPalette::BrightText},
    {"light", QPalette::Light},
    {"midlight", QPalette::Midlight},
    {"mid", QPalette::Mid},
    {"dark", QPalette::Dark},
    {"shadow", QPalette::Shadow},
    {"highlight", QPalette::Highlight},
    {"highlightedText", QPalette::HighlightedText},
    {"placeholderText", QPalette::PlaceholderText},
};

QObject* ObjectProperty(const QObject* object, const char* name) {
    // An unknown property yields an invalid QVariant, whose value is a null pointer, so callers
    // need one null test for both cases.
    return object ? object->property(name).value<QObject*>() : nullptr;
}

}  // namespace

QPalette ItemPalette(QQuickItem* item) {
    // Item.palette is Qt Quick's own type (QQuickPalette), with a colour group object for each
    // group; its properties are read by name.
    QPalette palette;
    const QObject* quickPalette = ObjectProperty(item, "palette");
    if (!quickPalette) return palette;
    const std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};
    for (const auto& [name, group] : groups) {
        const QObject* colours = ObjectProperty(quickPalette, name);
        if (!colours) continue;
        for (const TRole& role : kRoles) {
            const QVariant colour = colours->property(role.Name);
            // An invalid QVariant fails this test; without it, an invalid QColor would replace the
            // default. "text" under "disabled" sets Disabled/Text only.
            if (colour.canConvert<QColor>()) palette.setColor(group, role.Role, colour.value<QColor>());
        }
    }
    return palette;
}
