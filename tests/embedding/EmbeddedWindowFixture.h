// The embedded example's window, shown and active, with its spin edit reached through Qt.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <memory>

#include "TEmbeddedWindow.h"

class EmbeddedWindowTest : public testing::Test {
protected:
    void SetUp() override;
    // A test that expects reports takes them; any left are a failure.
    void TearDown() override;

    // The widget that shows the spin edit: its host.
    QWidget* SpinWidget() const;
    // A client point of the spin edit in its widget's coordinates.
    QPoint SpinPoint(int x, int y) const;
    // The active digit is drawn as a blue box (focused) rather than underlined.
    bool ShowsBlueBox() const;
    // Gives the spin edit the focus by a click on its active digit.
    void ClickSpin();
    // A wheel turn of `delta` (120 a notch) over the spin edit.
    void Wheel(int delta);

    std::unique_ptr<TEmbeddedWindow> window;
    TTavikSpinEdit* spin = nullptr;
};
