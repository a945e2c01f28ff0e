// The binary form stream on arbitrary bytes: a tree or a clear EReadError, never anything else.
// Whatever is read writes back and reads again as the same tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Exceptions.h"
#include "FormStream.h"
#include "FormTreeEquality.h"
#include "FuzzFailure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TFormObject tree;
    try {
        tree = ReadBinaryForm(bytes);
    } catch (const EReadError& e) {
        const std::string_view message = e.Message;
        FUZZ_CHECK(message.starts_with("Invalid form stream") ||
                       message.starts_with("Damaged form stream at byte offset ") ||
                       message.starts_with("Truncated form stream at byte offset "),
                   e.Message);
        return 0;
    }
    // A stream the reader takes is one the writer could have made.
    const std::string written = WriteBinaryForm(tree);
    FUZZ_CHECK(SameTree(ReadBinaryForm(written), tree), "the tree changed on its way back");
    return 0;
}
