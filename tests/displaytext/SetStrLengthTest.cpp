/*
 * Checks that SetStrLength cuts a string in place, leaves shorter ones unpadded and caps the
 * result at MaxTextLength.
 */
#include "DisplayText.h"
#include "RowName.h"

#include <ostream>

namespace {

struct LengthRow {
    const char* name;
    std::string text;
    int length;
    std::string shortened;
};

std::ostream& operator<<(std::ostream& os, const LengthRow& row) { return os << row.name; }

class SetStrLengthRows : public testing::TestWithParam<LengthRow> {};

TEST_P(SetStrLengthRows, KeepsTheFirstCharacters) {
    // Copied because GetParam gives a const reference and SetStrLength changes its argument.
    LengthRow row = GetParam();
    SetStrLength(row.text, row.length);
    EXPECT_EQ(row.text, row.shortened);
}

// The 280 requested in the last row is above MaxTextLength, so the cap decides; a negative length
// acts as zero.
INSTANTIATE_TEST_SUITE_P(Lengths, SetStrLengthRows,
                         testing::Values(LengthRow{"cuts_a_longer_text", "1234.5678", 4, "1234"},
                                         LengthRow{"keeps_a_shorter_text", "12", 4, "12"},
                                         LengthRow{"zero_empties", "12", 0, ""},
                                         LengthRow{"negative_length_empties", "12", -1, ""},
                                         LengthRow{"never_beyond_max_text_length", std::string(300, '7'), 280,
                                                   std::string(MaxTextLength, '7')}),
                         RowName());

}  // namespace
