// What the value model's tests share: a shown form with the spin edit under test (focused) and a
// second one to take the focus away, a log of the spin edit's events, and key messages as the
// keyboard sends them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TTavikSpinEdit.h"
#include "TestSupport.h"

class ShownSpinEdit : public testing::Test {
protected:
    void SetUp() override;
    // No test may leave an exception report behind.
    void TearDown() override;

    // Logs "OnChange" and "OnSetIncrement" from now on; each entry checks its sender.
    void LogEvents();
    int Count(const std::string& event) const;
    // A key message through the toolkit's guarded entry, with the flags of the key data.
    void Key(uint32_t msg, uint16_t key, intptr_t keyData = 0);

    std::unique_ptr<TTestForm> form;
    TTavikSpinEdit* edit = nullptr;
    TTavikSpinEdit* other = nullptr;
    std::vector<std::string> events;
};

// Member pointers are called through std::invoke: g++ 12's vptr check reports a false error
// for (edit->*set)(v) inside a fixture.

// A spin edit of its own, without a form or a window.
std::unique_ptr<TTavikSpinEdit> LooseSpinEdit();
