/*
 * Tests the binary form stream from both ends. Trees parsed from text or built by hand go through
 * WriteBinaryForm, and the result is compared byte by byte or read back and compared as text.
 * Hand-made, truncated and altered streams go to ReadBinaryForm, which must report damage as
 * EReadError, with the byte offset in the message, while trees that can't be encoded must raise
 * ERangeError in the writer. Small builders produce nested objects and lists to probe the depth
 * limit from either side.
 */
#include "Exceptions.h"
#include "FormStream.h"
#include "FormTreeText.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

// Every value kind, and integers on both sides of each width boundary.
const char* const EveryKindForm =
    "object Form1: TForm1\n"
    "  Caption = 'Tavik'#13#10'Demo'\n"
    "  Quote = 'does''nt'\n"
    "  Empty = ''\n"
    "  Int8Max = 127\n"
    "  Int16Min = -128\n"
    "  Int16Low = -129\n"
    "  Int16High = 32768\n"
    "  Int32Low = -2147483648\n"
    "  Int64High = 2147483648\n"
    "  Int64Min = -9223372036854775808\n"
    "  Increment = 0.001\n"
    "  MinValue = -10000.0\n"
    "  Tiny = 4.9e-324\n"
    "  Color = clSilver\n"
    "  BorderIcons = [biSystemMenu, biMinimize]\n"
    "  Font.Style = []\n"
    "  Lines = ( 'one' 2 3.5 [a] ( ) x )\n"
    "  object Panel1: TPanel\n"
    "    object Label1: TLabel\n"
    "      Font.Height = 15\n"
    "    end\n"
    "  end\n"
    "  object Label2: TLabel\n"
    "  end\n"
    "end\n";

TEST(BinaryForm, RoundTripsEveryValueKind) {
    TFormObject parsed = ParseTextForm(EveryKindForm);
    // A long string takes the 4-byte length.
    TFormValue longText;
    longText.kind = TFormValue::Kind::String;
    // Comes to 302 bytes, past the 255 that a one-byte length can hold. The zero byte and 0xFF
    // show that the contents are carried by length and not cut or altered.
    longText.text = std::string(300, 'x') + '\0' + "\xFF";
    parsed.Properties.push_back({"LongText", longText});

    const std::string binary = WriteBinaryForm(parsed);
    // Stops here if the signature is wrong, before the reader is asked to decode the stream.
    ASSERT_EQ(binary.substr(0, 4), "TPF0");
    EXPECT_EQ(DescribeTree(ReadBinaryForm(binary)), DescribeTree(parsed));
}

struct EncodingCase {
    const char* name;
    const char* valueText;
    // A std::string rather than a C string, because most encodings contain zero bytes.
    std::string bytes;  // the encoding of the value
};
TAVIK_PRINTS_ITS_NAME(EncodingCase)

class BinaryFormEncoding : public testing::TestWithParam<EncodingCase> {};

// Pins the documented encoding: tree "object A: TA  P = <value>  end".
TEST_P(BinaryFormEncoding, WritesTheDocumentedBytes) {
    const TFormObject form = ParseTextForm("object A: TA\n P = "s + GetParam().valueText + "\nend");
    // Names carry a one-byte length: 01 "A", 02 "TA", 01 "P". After the value, the first zero ends
    // the properties and the second ends the children. The literals are split because a hex escape
    // takes in all hex digits that follow, so "\x01A" would be the single byte 1A.
    const std::string expected =
        "TPF0\x01"
        "A\x02"
        "TA\x01P"s +
        GetParam().bytes + "\0\0"s;
    EXPECT_EQ(WriteBinaryForm(form), expected);
}

// An integer takes the narrowest width that holds it, low byte first: 128 no longer fits in a
// signed byte and becomes 02 80 00, and -129, which is FF7F in 16 bits, becomes 02 7F FF. Set
// elements are names with a length, ended by a zero length. List items each start with their own
// tag, and a zero in place of a tag ends the list, so 0 can't be used as the tag of a value.
INSTANTIATE_TEST_SUITE_P(Values, BinaryFormEncoding,
                         testing::Values(EncodingCase{"int8", "-128", "\x01\x80"s},
                                         EncodingCase{"int16_just_above_int8", "128", "\x02\x80\x00"s},
                                         EncodingCase{"int16_just_below_int8", "-129", "\x02\x7F\xFF"s},
                                         EncodingCase{"int32", "32768", "\x03\x00\x80\x00\x00"s},
                                         EncodingCase{"int64", "2147483648", "\x04\x00\x00\x00\x80\x00\x00\x00\x00"s},
                                         EncodingCase{"float", "1.0", "\x05\x00\x00\x00\x00\x00\x00\xF0\x3F"s},
                                         EncodingCase{"short_string", "'ab'",
                                                      "\x06\x02"
                                                      "ab"s},
                                         EncodingCase{"identifier", "True", "\x08\x04True"s},
                                         EncodingCase{"set", "[x, yz]", "\x09\x01x\x02yz\x00"s},
                                         EncodingCase{"empty_set", "[]", "\x09\x00"s},
                                         EncodingCase{"list", "( 1 'a' )",
                                                      "\x0A\x01\x01\x06\x01"
                                                      "a\x00"s},
                                         EncodingCase{"empty_list", "()", "\x0A\x00"s}),
                         RowName());

// 256 is the first length that doesn't fit in one byte. The tag changes from 06 to 07 and the
// length is stored low byte first, as 00 01 00 00.
TEST(BinaryForm, WritesLongStringsWithAFourByteLength) {
    TFormObject form{"A", "TA", {}, {}};
    TFormValue text;
    text.kind = TFormValue::Kind::String;
    text.text = std::string(256, 'z');
    form.Properties.push_back({"P", text});
    EXPECT_EQ(WriteBinaryForm(form),
              "TPF0\x01"
              "A\x02"
              "TA\x01P\x07\x00\x01\x00\x00"s +
                  std::string(256, 'z') + "\0\0"s);
}

// Each level adds five bytes: 01 "A", 01 "T" and a zero that ends its empty property list. The
// next object then starts inside it as a child, and the closing zeros end one child list each.
std::string NestedObjectStream(int depth) {
    std::string bytes = "TPF0";
    for (int i = 0; i < depth; ++i)
        bytes +=
            "\x01"
            "A\x01"
            "T\x00"s;
    for (int i = 0; i < depth; ++i) bytes += '\0';
    return bytes;
}

// One object whose property P holds the nested lists. The first list tag is at offset 10, each
// list is closed by a zero, and the last two zeros end the properties and the children.
std::string NestedListStream(int lists) {
    return "TPF0\x01"
           "A\x01"
           "T\x01P"s +
           std::string(std::size_t(lists), '\x0A') + std::string(std::size_t(lists), '\0') + "\0\0"s;
}

// The root object takes up one level itself, so only MaxFormDepth - 1 lists fit inside it.
TEST(BinaryForm, AcceptsNestingUpToTheLimit) {
    EXPECT_NO_THROW(ReadBinaryForm(NestedObjectStream(MaxFormDepth)));
    EXPECT_NO_THROW(ReadBinaryForm(NestedListStream(MaxFormDepth - 1)));
}

struct DamageCase {
    const char* name;
    std::string bytes;
    const char* expected;  // the beginning of the message
};
TAVIK_PRINTS_ITS_NAME(DamageCase)

class DamagedBinaryForm : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBinaryForm, RaisesReadErrorWithTheOffset) {
    try {
        // The result is dropped because only the error matters. An exception of another type isn't
        // caught here and fails the test through the framework.
        ReadBinaryForm(GetParam().bytes);
        FAIL() << "no error raised";
    } catch (const EReadError& error) {
        // Cuts the message to the length of the expected text, so a row may give just the
        // beginning. The full message is printed on a mismatch.
        EXPECT_EQ(error.Message.substr(0, std::string(GetParam().expected).size()), GetParam().expected)
            << "whole message: " << error.Message;
    }
}

const std::string Header =
    "TPF0\x01"
    "A\x02"
    "TA"s;  // 9 bytes

// Offsets follow from the 9-byte header: a property's name length is at 9, "P" at 10, the value
// tag at 11 and its data from 12. In the 4 GiB row the length fills 12 to 15 and only three bytes
// follow, so the data runs out at 19. Object 33 would start at 4 + 32 * 5 = 164. With the root as
// level 1, the list tags at 10 to 40 fill levels 2 to 32, and the one at 41 is too deep.
INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedBinaryForm,
    testing::Values(
        DamageCase{"empty", "", "Invalid form stream: expected the signature \"TPF0\" at byte offset 0"},
        DamageCase{"bad_signature",
                   "TPF1\x01"
                   "A\x02"
                   "TA\0\0"s,
                   "Invalid form stream: expected the signature"},
        DamageCase{"unknown_tag", Header + "\x01P\x0B\0\0"s,
                   "Damaged form stream at byte offset 11: expected a value for A.P, found unknown value tag 11"},
        DamageCase{"end_tag_in_place_of_a_value", Header + "\x01P\x00\0\0"s,
                   "Damaged form stream at byte offset 11: expected a value for A.P, found unknown value tag 0"},
        DamageCase{"trailing_bytes", Header + "\0\0\0"s,
                   "Damaged form stream at byte offset 11: expected end of stream after the root object, found 1 "
                   "trailing bytes"},
        DamageCase{"name_with_a_blank", Header + "\x03P Q\x01\x01\0\0"s,
                   "Damaged form stream at byte offset 9: expected a property name of A or the end of its properties, "
                   "found an invalid name"},
        DamageCase{"empty_object_name", "TPF0\x00"s,
                   "Damaged form stream at byte offset 4: expected an object name, found length 0"},
        DamageCase{
            "long_string_claims_4_gib",
            Header + "\x01P\x07\xFF\xFF\xFF\xFF"
                     "abc"s,
            "Truncated form stream at byte offset 19: expected string contents (4294967295 bytes from offset 16)"},
        DamageCase{"string_longer_than_the_rest",
                   Header + "\x01P\x06\x09"
                            "abc"s,
                   "Truncated form stream"},
        DamageCase{"non_finite_float", Header + "\x01P\x05\0\0\0\0\0\0\xF0\x7F\0\0"s,
                   "Damaged form stream at byte offset 12: expected a finite float"},
        DamageCase{"objects_nested_too_deep", NestedObjectStream(MaxFormDepth + 1),
                   "Damaged form stream at byte offset 164: expected at most 32 levels of nested objects and lists"},
        DamageCase{"lists_nested_too_deep", NestedListStream(MaxFormDepth),
                   "Damaged form stream at byte offset 41: expected at most 32 levels"}),
    RowName());

std::string EveryKindStream() { return WriteBinaryForm(ParseTextForm(EveryKindForm)); }

// Covers each proper prefix, from the empty one to the stream without its last byte. Even that
// last byte is needed, as it ends the root's children.
TEST(DamagedBinaryForm, EveryTruncationRaisesReadError) {
    const std::string binary = EveryKindStream();
    for (std::size_t length = 0; length < binary.size(); ++length) {
        EXPECT_THROW(ReadBinaryForm(std::string_view(binary).substr(0, length)), EReadError)
            << "truncated to " << length << " bytes";
    }
}

// Whatever a byte is changed to, the reader either decodes a tree or raises EReadError.
TEST(DamagedBinaryForm, AnyChangedByteDecodesOrRaisesReadError) {
    const std::string binary = EveryKindStream();
    for (std::size_t at = 0; at < binary.size(); ++at) {
        // Besides ending lists, these values can act as tags or lengths: 0x07 and 0x0A start a
        // long string and a list, 0x0B is rejected as a tag, and 0x7F and 0xFF make large lengths.
        for (unsigned char replacement : {0x00, 0x01, 0x07, 0x0A, 0x0B, 0x7F, 0xFF}) {
            // Starts from a fresh copy so that only one byte differs at a time.
            std::string damaged = binary;
            damaged[at] = char(replacement);
            try {
                ReadBinaryForm(damaged);
            } catch (const EReadError&) {
            } catch (...) {
                // Records the failure without leaving the loop, so one run lists all offending
                // positions.
                ADD_FAILURE() << "byte " << at << " set to " << int(replacement)
                              << " raised something other than EReadError";
            }
        }
    }
}

struct UnwritableCase {
    const char* name;
    // Holds the tree itself, since names such as "" or "T.A" have to reach the writer without
    // passing through the text parser.
    TFormObject form;
};
TAVIK_PRINTS_ITS_NAME(UnwritableCase)

TFormObject WithProperty(const std::string& name, TFormValue value) {
    // The object and class names are valid, so an error can only come from the property.
    TFormObject form{"A", "TA", {}, {}};
    form.Properties.push_back({name, std::move(value)});
    return form;
}

TFormValue Float(double real) {
    TFormValue value;
    value.kind = TFormValue::Kind::Float;
    value.real = real;
    return value;
}

// Does no check of its own, which lets a text like "a b" reach the writer.
TFormValue Ident(const std::string& text) {
    TFormValue value;
    value.kind = TFormValue::Kind::Ident;
    value.text = text;
    return value;
}

// The depth counts the root: 1 gives a lone object, and MaxFormDepth + 1 gives a chain one object
// longer than the writer accepts.
TFormObject NestedTree(int depth) {
    TFormObject root{"O", "T", {}, {}};
    if (depth > 1) root.Children.push_back(NestedTree(depth - 1));
    return root;
}

class UnwritableTree : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableTree, RaisesRangeError) { EXPECT_THROW(WriteBinaryForm(GetParam().form), ERangeError); }

// The writer refuses what the reader would reject, such as non-finite floats and invalid names.
// Dots are allowed in property names as long as no part is empty, but not in class names. A name
// of 256 characters would overflow its one-byte length.
INSTANTIATE_TEST_SUITE_P(
    Trees, UnwritableTree,
    testing::Values(UnwritableCase{"empty_object_name", TFormObject{"", "TA", {}, {}}},
                    UnwritableCase{"dotted_class_name", TFormObject{"A", "T.A", {}, {}}},
                    UnwritableCase{"name_longer_than_255", TFormObject{std::string(256, 'n'), "TA", {}, {}}},
                    UnwritableCase{"property_name_with_empty_part", WithProperty("Font..Height", Float(1))},
                    UnwritableCase{"not_a_number", WithProperty("P", Float(std::nan("")))},
                    UnwritableCase{"infinity", WithProperty("P", Float(std::numeric_limits<double>::infinity()))},
                    UnwritableCase{"identifier_with_a_blank", WithProperty("P", Ident("a b"))},
                    UnwritableCase{"objects_nested_too_deep", NestedTree(MaxFormDepth + 1)}),
    RowName());

}  // namespace
