// The text form on arbitrary text: a tree or an EReadError that names the line, never anything
// else. Whatever is parsed goes through the binary stream and back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Exceptions.h"
#include "FormStream.h"
#include "FormTreeEquality.h"
#include "FuzzFailure.h"

namespace {

bool NamesItsLine(std::string_view message) {
    if (!message.starts_with("Line ")) return false;
    message.remove_prefix(5);
    std::size_t digits = 0;
    while (digits < message.size() && message[digits] >= '0' && message[digits] <= '9') ++digits;
    return digits > 0 && message.substr(digits).starts_with(": ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TFormObject tree;
    try {
        tree = ParseTextForm(text);
    } catch (const EReadError& e) {
        FUZZ_CHECK(NamesItsLine(e.Message), e.Message);
        return 0;
    }
    const std::string stream = WriteBinaryForm(tree);
    FUZZ_CHECK(SameTree(ReadBinaryForm(stream), tree), "the binary stream does not hold the parsed tree");
    return 0;
}
