// What the spin box of both forms in forms/ holds, whichever order sets it: read through its
// properties, as a program that only loads the form reads them.
#pragma once

#include <gtest/gtest.h>

#include <QVariant>
#include <QWidget>

inline void ExpectTheFormsValues(const QWidget& amount) {
    EXPECT_EQ(amount.property("value").toDouble(), 1234.5);
    EXPECT_EQ(amount.property("minimum").toDouble(), -10000);
    EXPECT_EQ(amount.property("maximum").toDouble(), 10000);
    EXPECT_EQ(amount.property("decimals").toInt(), 3);
    EXPECT_EQ(amount.property("singleStep").toDouble(), 0.05);
    EXPECT_EQ(amount.property("activeDigit").toInt(), -2);
    EXPECT_EQ(amount.property("prefix").toString(), "$ ");
    EXPECT_EQ(amount.property("suffix").toString(), " net");
    EXPECT_EQ(amount.property("specialValueText").toString(), "Auto");
    EXPECT_TRUE(amount.property("wrapping").toBool());
    EXPECT_FALSE(amount.property("keyboardTracking").toBool());
    EXPECT_TRUE(amount.property("showGroupSeparator").toBool());
    EXPECT_FALSE(amount.property("trackSpin").toBool());
    EXPECT_EQ(amount.property("text").toString(), "$ 1,234.500 net");
}
