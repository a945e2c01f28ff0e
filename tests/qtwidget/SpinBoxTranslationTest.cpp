// The widget's texts go through Qt's translation: with the German .qm that the build makes
// installed, a screen reader hears the active digit described in German.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QCoreApplication>
#include <QTranslator>
#include <Tavik/SpinBox>

#include "AccessibilitySwitch.h"
#include "ReportCatcher.h"
#include "RowName.h"

namespace {

// Loads the German catalogue into a translator and installs it application-wide, then compares
// texts that a spin box produces with literal German. The parameterized fixture does this around
// each row and reads the description through the accessibility interface. The menu test installs
// its own translator and collects the action texts from the open popup.
struct GermanRow {
    const char* name;  // what the row shows
    double value;
    int activeDigit;
    const char* description;
};

TAVIK_PRINTS_ITS_NAME(GermanRow)

class SpinBoxInGerman : public testing::TestWithParam<GermanRow> {
protected:
    void SetUp() override {
        // A failed load ends SetUp() here and skips the test body, and the message names the
        // directory searched.
        ASSERT_TRUE(german.load("tavik_de", TAVIK_TRANSLATIONS_DIR)) << TAVIK_TRANSLATIONS_DIR;
        QCoreApplication::installTranslator(&german);
    }
    void TearDown() override {
        // The translator belongs to the application while installed, so leaving it would turn
        // later tests in this process German.
        QCoreApplication::removeTranslator(&german);
        EXPECT_EQ(TakeLibraryReports(), std::vector<std::string>{});
    }
    AccessibilitySwitch on;
    QTranslator german;
};

TEST_P(SpinBoxInGerman, DescribesItsActiveDigit) {
    Tavik::SpinBox spin;
    spin.setRange(0, 0);  // no limit: any digit can be active
    spin.setDecimals(3);
    spin.setValue(GetParam().value);
    spin.setActiveDigit(GetParam().activeDigit);
    // Only the row at digit -4 gets a finer step, 1e-4, one unit of that digit; the others set the
    // increment they already have.
    spin.setIncrement(GetParam().activeDigit < -3 ? 1e-4 : spin.increment());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&spin);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(GetParam().description));
}

// With three decimals 1234.5 reads 1234.500, so digit 2 is the 2, digit -1 the 5 and digit -2 a 0,
// while digit 4 lies left of the number and is blank. For -5, digit 1 is where the sign stands.
INSTANTIATE_TEST_SUITE_P(
    Widget, SpinBoxInGerman,
    testing::Values(GermanRow{"units", 1234.5, 0, "Einer, 4"}, GermanRow{"tens", 1234.5, 1, "Zehner, 3"},
                    GermanRow{"hundreds", 1234.5, 2, "Hunderter, 2"}, GermanRow{"thousands", 1234.5, 3, "Tausender, 1"},
                    GermanRow{"ten_thousands_blank", 1234.5, 4, "Zehntausender, leer"},
                    GermanRow{"millions_blank", 1234.5, 6, "Millionen, leer"},
                    GermanRow{"billions_are_milliarden", 1234.5, 9, "Milliarden, leer"},
                    GermanRow{"tenths", 1234.5, -1, "Zehntel, 5"},
                    GermanRow{"hundredths", 1234.5, -2, "Hundertstel, 0"},
                    GermanRow{"thousandths", 1234.5, -3, "Tausendstel, 0"}, GermanRow{"minus", -5, 1, "Zehner, Minus"},
                    GermanRow{"beyond_the_named_powers", 1, 30, "zehn hoch 30, leer"},
                    GermanRow{"below_the_last_decimal", 1, -4, "Zehntausendstel, nicht angezeigt"}));

// The context menu's texts, as a user opens it, in German.
TEST(SpinBoxMenuInGerman, NamesItsActions) {
    QTranslator german;
    ASSERT_TRUE(german.load("tavik_de", TAVIK_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&german);
    Tavik::SpinBox spin;
    spin.show();
    QStringList texts;
    // Queued before the request is sent: a menu that runs its own event loop holds sendEvent()
    // until it closes, so the reading and closing must happen from inside that loop. Without a
    // popup the list stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions())
                if (!a->isSeparator()) texts << a->text();
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), spin.mapToGlobal(QPoint()));
    QApplication::sendEvent(&spin, &request);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(texts, (QStringList{"&Kopieren", "Einf&\u00fcgen", "&Inkrementieren", "&Dekrementieren"}));
}

}  // namespace
