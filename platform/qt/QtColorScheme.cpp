/*
 * Builds the table of system colours from a Qt palette: it starts from ClassicColorScheme() and
 * then overwrites the entries listed here with the palette role chosen for each.
 */
#include "QtColorScheme.h"

TColorScheme ColorSchemeOf(const QPalette& p, QPalette::ColorGroup group) {
    // The group is a parameter because one entry below reads another group than the caller's; the
    // colour's alpha is dropped.
    const auto colour = [&](QPalette::ColorRole role, QPalette::ColorGroup g) {
        const QColor c = p.color(g, role);
        return RGB(uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
    };
    const auto of = [&](QPalette::ColorRole role) { return colour(role, group); };
    // An entry that isn't assigned below keeps its classic colour.
    TColorScheme scheme = ClassicColorScheme();
    scheme[0] = of(QPalette::Button);     // scroll bar
    scheme[1] = of(QPalette::Window);     // desktop
    scheme[2] = of(QPalette::Highlight);  // active caption
    scheme[3] = of(QPalette::Window);     // inactive caption
    scheme[4] = of(QPalette::Base);       // menu
    scheme[COLOR_WINDOW] = of(QPalette::Base);
    scheme[COLOR_WINDOWFRAME] = of(QPalette::WindowText);
    scheme[7] = of(QPalette::Text);  // menu text
    scheme[COLOR_WINDOWTEXT] = of(QPalette::Text);
    scheme[9] = of(QPalette::HighlightedText);       // caption text
    scheme[10] = scheme[11] = of(QPalette::Button);  // borders
    scheme[12] = of(QPalette::Window);               // application workspace
    scheme[13] = of(QPalette::Highlight);
    scheme[14] = of(QPalette::HighlightedText);
    scheme[COLOR_BTNFACE] = of(QPalette::Button);
    scheme[COLOR_BTNSHADOW] = of(QPalette::Dark);
    // Greyed text also appears in an enabled window, so it comes from the disabled group whatever
    // `group` is.
    scheme[COLOR_GRAYTEXT] = colour(QPalette::Text, QPalette::Disabled);
    scheme[COLOR_BTNTEXT] = of(QPalette::ButtonText);
    scheme[19] = of(QPalette::WindowText);  // inactive caption text
    scheme[COLOR_BTNHIGHLIGHT] = of(QPalette::Light);
    return scheme;
}
