// Doubles compared bit for bit, so that negative zero is told from zero.
#pragma once

#include <bit>
#include <cstdint>

inline uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }
