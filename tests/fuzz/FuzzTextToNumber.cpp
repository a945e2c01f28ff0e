// TextToNumber on arbitrary text against an independent reading of the accepted form: the same
// texts are accepted, to the same double (the sign of zero included), and every other text
// raises EConvertError naming the whole text.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "DisplayText.h"
#include "Exceptions.h"
#include "FuzzFailure.h"
#include "ReferenceNumber.h"

namespace {

std::string Bits(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> expected = ReferenceTextToNumber(text);
    try {
        const double got = TextToNumber(text);
        FUZZ_CHECK(expected.has_value(), "accepted, as " + Bits(got));
        FUZZ_CHECK(std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(*expected),
                   "got " + Bits(got) + ", expected " + Bits(*expected));
    } catch (const EConvertError& e) {
        FUZZ_CHECK(!expected.has_value(), "rejected, expected " + Bits(*expected));
        FUZZ_CHECK(e.Message == "'" + text + "' is not a valid floating point value", e.Message);
    }
    return 0;
}
