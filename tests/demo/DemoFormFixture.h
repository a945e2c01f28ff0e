// The real demo window, read from its embedded stream, with its windows made and shown.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Frmdemo.h"
#include "TestSupport.h"

class ShownDemoForm : public testing::Test {
protected:
    void SetUp() override;
    // A test that expects reports takes them; any left are a failure.
    void TearDown() override;

    TDemoForm* form = nullptr;
};

struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

#define TAVIK_PRINTS_ITS_NAME(Row) \
    inline std::ostream& operator<<(std::ostream& os, const Row& row) { return os << row.name; }
