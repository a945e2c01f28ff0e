// The real demo window, read from its embedded stream, with its windows made and shown.
#pragma once

#include <gtest/gtest.h>

#include "Frmdemo.h"
#include "TestSupport.h"

class ShownDemoForm : public testing::Test {
protected:
    void SetUp() override;
    // A test that expects reports takes them; any left are a failure.
    void TearDown() override;

    TDemoForm* form = nullptr;
};
