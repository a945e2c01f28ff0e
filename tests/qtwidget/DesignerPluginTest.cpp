// The widget through its Qt Designer plugin, as Designer and QUiLoader use it: this program
// links no part of the widget, it only loads the plugin (from the build tree, or from the folder
// TAVIK_DESIGNER_PLUGIN_DIR names, as an installed one) and a form that uses the widget.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdlib>
#include <memory>

#include "RowName.h"
#include "forms/FormValues.h"

namespace {

// A set environment variable wins over the build tree's folder. Only a null pointer falls through,
// so a variable set to an empty text still counts as set.
QString PluginDir() {
    if (const char* dir = std::getenv("TAVIK_DESIGNER_PLUGIN_DIR")) return QString::fromLocal8Bit(dir);
    return QStringLiteral(TAVIK_BUILD_DESIGNER_PLUGIN_DIR);
}

// The call to instance() loads the library on first use. A failed load gives a null object, and a
// root object of another kind fails the cast, so both end as a null result that the caller must
// check; the loader's errorString() then tells why a load failed. The object belongs to the loaded
// plugin, so callers do not delete it.
QDesignerCustomWidgetInterface* PluginInterface(QPluginLoader& loader) {
    return qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
}

TEST(DesignerPlugin, OffersTheWidgetWithItsPropertiesEditable) {
    // Exactly one library is required: a leftover second one would leave it open which is tested,
    // and a wrong or missing folder gives an empty list, reported with its path.
    const QStringList plugins = QDir(PluginDir()).entryList({"*.so"}, QDir::Files);
    ASSERT_EQ(plugins.size(), 1) << PluginDir().toStdString();
    QPluginLoader loader(QDir(PluginDir()).filePath(plugins.first()));
    QDesignerCustomWidgetInterface* plugin = PluginInterface(loader);
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(plugin->name(), "Tavik::SpinBox");
    EXPECT_EQ(plugin->includeFile(), "Tavik/SpinBox");
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains("class=\"Tavik::SpinBox\""));
    const QIcon icon = plugin->icon();
    EXPECT_FALSE(icon.isNull()) << "a widget-box icon of its own, not Qt's generic one";
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    // Declared after the loader, so the parent goes first and takes the created widget with it.
    QWidget parent;
    QWidget* widget = plugin->createWidget(&parent);
    ASSERT_NE(widget, nullptr);
    // The class is known by its meta-object's name only, as no type of the widget is available
    // here to cast to.
    EXPECT_STREQ(widget->metaObject()->className(), "Tavik::SpinBox");
    const QMetaObject* meta = widget->metaObject();
    for (const char* name : {"value", "minimum", "maximum", "decimals", "singleStep", "activeDigit",
                             "thousandSeparator", "showGroupSeparator", "editorEnabled", "trackSpin", "wrapping",
                             "readOnly", "keyboardTracking", "prefix", "suffix", "specialValueText"}) {
        SCOPED_TRACE(name);
        // An unknown name gives index -1 and so an invalid property, which fails the check below
        // under the traced name instead of crashing.
        const QMetaProperty p = meta->property(meta->indexOfProperty(name));
        EXPECT_TRUE(p.isValid() && p.isWritable() && p.isDesignable());
    }
}

TEST(DesignerPlugin, AFormThatUsesTheWidgetLoadsWithItsProperties) {
    QUiLoader loader;
    // The path has to be added before the form is loaded, or the loader does not know the widget's
    // class.
    loader.addPluginPath(PluginDir());
    EXPECT_TRUE(loader.availableWidgets().contains("Tavik::SpinBox"));
    QFile file(QStringLiteral(TAVIK_PAYMENT_DIALOG_UI));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    // Loaded without a parent, the dialog is owned here and deletes its children, the spin box
    // among them.
    std::unique_ptr<QWidget> dialog(loader.load(&file));
    ASSERT_NE(dialog, nullptr) << loader.errorString().toStdString();
    QWidget* amount = dialog->findChild<QWidget*>("amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_STREQ(amount->metaObject()->className(), "Tavik::SpinBox");
    EXPECT_EQ(amount->property("minimum").toDouble(), -10000);
    EXPECT_EQ(amount->property("maximum").toDouble(), 10000);
    EXPECT_EQ(amount->property("decimals").toInt(), 3);
    EXPECT_EQ(amount->property("value").toDouble(), 1234.5);
    EXPECT_EQ(amount->property("thousandSeparator").toChar(), QChar(u','));
    EXPECT_FALSE(amount->property("trackSpin").toBool());
    // The value 1234.5 with three decimals and the ',' between groups reads "1,234.500", so the
    // text shows that these properties work together.
    EXPECT_EQ(amount->property("text").toString(), "1,234.500");
    EXPECT_EQ(dialog->findChild<QLabel*>("amountLabel")->buddy(), amount);
    // The layout gives the widget its size when the dialog is shown; before that its width and
    // height say nothing about the form.
    dialog->show();
    EXPECT_GT(amount->width(), amount->height());
}

struct FormRow {
    const char* name;
    const char* file;
};

TAVIK_PRINTS_ITS_NAME(FormRow)

class DesignerForm : public testing::TestWithParam<FormRow> {};

// QUiLoader sets the properties in the file's order: Designer's (value last) or any other.
TEST_P(DesignerForm, LoadsTheValuesItHoldsWhateverTheOrder) {
    QUiLoader loader;
    loader.addPluginPath(PluginDir());
    QFile file(QString::fromUtf8(GetParam().file));
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    std::unique_ptr<QWidget> dialog(loader.load(&file));
    ASSERT_NE(dialog, nullptr) << loader.errorString().toStdString();
    const QWidget* amount = dialog->findChild<QWidget*>("amount");
    ASSERT_NE(amount, nullptr);
    ExpectTheFormsValues(*amount);
    // The comparison is made only for a form that holds a "peer" widget; without one it is
    // skipped.
    if (const QWidget* peer = dialog->findChild<QWidget*>("peer")) {
        EXPECT_EQ(peer->property("text"), amount->property("text")) << "as Qt's own spin box loads it";
    }
}

// In reverse order the value arrives first, before the range and decimals that it may need to be
// held unchanged.
INSTANTIATE_TEST_SUITE_P(Forms, DesignerForm,
                         testing::Values(FormRow{"designers_order", TAVIK_DESIGNER_ORDER_UI},
                                         FormRow{"reverse_order", TAVIK_REVERSE_ORDER_UI}),
                         RowName());

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already chosen in the environment. It must be set
    // before the QApplication is made, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Made after GoogleTest has taken its own flags out of argv, and alive until the tests have
    // run, as widgets cannot exist without it.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
