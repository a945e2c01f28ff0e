/*
 * Tells Qt Designer how to list, create and save a Tavik::SpinBox; the answers are constants
 * except for the flag that initialize() sets and isInitialized() reports.
 */
#include "SpinBoxPlugin.h"

#include <QIcon>
#include <Tavik/SpinBox>

TSpinBoxPlugin::TSpinBoxPlugin(QObject* parent) : QObject(parent) {}

// Must stay equal to the class named in domXml(), namespace included, since Designer matches the
// two.
QString TSpinBoxPlugin::name() const { return QStringLiteral("Tavik::SpinBox"); }

QString TSpinBoxPlugin::group() const { return QStringLiteral("Input Widgets"); }

QString TSpinBoxPlugin::toolTip() const { return QStringLiteral("A fixed-point number, edited digit by digit"); }

QString TSpinBoxPlugin::whatsThis() const {
    return QStringLiteral(
        "A spin box for a number with a fixed count of decimals: the arrow keys step or choose "
        "the active digit, typed digits overwrite it.");
}

QString TSpinBoxPlugin::includeFile() const { return QStringLiteral("Tavik/SpinBox"); }

// A field with an active digit's box and the two spin buttons (the @2x file for high-density screens).
QIcon TSpinBoxPlugin::icon() const { return QIcon(QStringLiteral(":/tavik/designer/spinbox.png")); }

// False keeps Designer from placing other widgets inside this one.
bool TSpinBoxPlugin::isContainer() const { return false; }

QWidget* TSpinBoxPlugin::createWidget(QWidget* parent) { return new Tavik::SpinBox(parent); }

bool TSpinBoxPlugin::isInitialized() const { return FInitialized; }

// Nothing is registered with the form editor, so a repeated call is harmless.
void TSpinBoxPlugin::initialize(QDesignerFormEditorInterface*) { FInitialized = true; }

// No properties are set here, so a dropped widget starts with its constructor's defaults. The base
// is QWidget, as in the class declaration, and the global location makes uic write the include in
// angle brackets.
QString TSpinBoxPlugin::domXml() const {
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"Tavik::SpinBox\" name=\"spinBox\"/>\n"
        " <customwidgets>\n"
        "  <customwidget>\n"
        "   <class>Tavik::SpinBox</class>\n"
        "   <extends>QWidget</extends>\n"
        "   <header location=\"global\">Tavik/SpinBox</header>\n"
        "  </customwidget>\n"
        " </customwidgets>\n"
        "</ui>\n");
}
