// Rows of the table-driven tests carry a name saying what they show; the suites use it as the
// test name.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// Doubles compared bit for bit, so that negative zero is told from zero.
inline uint64_t Bits(double v)
{
    return std::bit_cast<uint64_t>(v);
}
