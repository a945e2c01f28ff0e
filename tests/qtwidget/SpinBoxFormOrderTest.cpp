// Forms with the widget, compiled by uic, give the values they hold whatever the order of their
// properties: Qt Designer saves them in the order of their declaration (value last), and a form
// written by hand may have any other, value first. The QDoubleSpinBox of the same form, in
// Designer's order, holds the same.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QMetaProperty>
#include <QXmlStreamReader>
#include <Tavik/SpinBox>
#include <memory>

#include "RowName.h"
#include "forms/FormValues.h"
#include "ui_SpinBoxDesignerOrder.h"
#include "ui_SpinBoxReverseOrder.h"

namespace {

TEST(SpinBoxFormInDesignersOrder, GivesTheValuesItHolds) {
    QDialog dialog;
    Ui::DesignerOrderDialog ui;
    ui.setupUi(&dialog);
    ExpectTheFormsValues(*ui.amount);
    EXPECT_EQ(ui.amount->text(), "$ 1,234.500 net");
    // Qt's own spin box in the same order, as the reference.
    EXPECT_EQ(ui.peer->value(), 1234.5);
    EXPECT_EQ(ui.peer->decimals(), 3);
    EXPECT_EQ(ui.peer->text(), "$ 1,234.500 net");
}

TEST(SpinBoxFormInReverseOrder, GivesTheValuesItHolds) {
    QDialog dialog;
    Ui::ReverseOrderDialog ui;
    ui.setupUi(&dialog);
    ExpectTheFormsValues(*ui.amount);
}

// The property names of the widget `name` in a .ui file, in the file's order.
QStringList PropertiesInFile(const char* path, const QString& name) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QFile::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QStringList names;
    int depth = 0;  // inside the widget: its own properties are one level below it
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth > 0) ++depth;
            if (xml.name() == u"widget" && xml.attributes().value("name") == name) depth = 1;
            if (depth == 2 && xml.name() == u"property") names << xml.attributes().value("name").toString();
        } else if (xml.isEndElement() && depth > 0) {
            --depth;
        }
    }
    return names;
}

struct OrderRow {
    const char* name;
    const char* file;
    bool declarationOrder;  // else its reverse
};

TAVIK_PRINTS_ITS_NAME(OrderRow)

class SpinBoxFormFile : public testing::TestWithParam<OrderRow> {};

// The forms are what their names say: the order of the widget's meta-object, or its reverse.
TEST_P(SpinBoxFormFile, ListsThePropertiesInItsOrder) {
    const OrderRow& row = GetParam();
    const QStringList names = PropertiesInFile(row.file, "amount");
    ASSERT_GE(names.size(), 10);
    const QMetaObject& meta = Tavik::SpinBox::staticMetaObject;
    for (int i = 1; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const int before = meta.indexOfProperty(names[i - 1].toUtf8());
        const int here = meta.indexOfProperty(names[i].toUtf8());
        ASSERT_GE(here, 0);
        EXPECT_EQ(here > before, row.declarationOrder);
    }
    EXPECT_EQ(names.last() == "value", row.declarationOrder);
}

INSTANTIATE_TEST_SUITE_P(Forms, SpinBoxFormFile,
                         testing::Values(OrderRow{"designers", TAVIK_DESIGNER_ORDER_UI, true},
                                         OrderRow{"reverse", TAVIK_REVERSE_ORDER_UI, false}),
                         RowName());

// Every property that rounds, clamps or holds the value is declared before it.
TEST(SpinBoxPropertyOrder, PutsTheValueLast) {
    const QMetaObject& meta = Tavik::SpinBox::staticMetaObject;
    const int value = meta.indexOfProperty("value");
    for (const char* name :
         {"minimum", "maximum", "decimals", "singleStep", "increment", "activeDigit", "wrapping", "prefix", "suffix",
          "specialValueText", "readOnly", "showGroupSeparator", "frame", "alignment", "classicLook"}) {
        SCOPED_TRACE(name);
        EXPECT_LT(meta.indexOfProperty(name), value);
    }
}

}  // namespace
