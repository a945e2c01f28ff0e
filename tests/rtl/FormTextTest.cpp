/*
 * Tests the parser of the text form through three kinds of input: single values wrapped in a
 * minimal object, a whole nested form, and malformed texts. Parsed results are turned into text by
 * DescribeValue or DescribeTree and compared with the expected spelling, which includes the kind
 * of each value. Malformed texts must raise EReadError with a message that begins with the line of
 * the problem. NestedObjects builds the texts that check the depth limit for objects, and runs of
 * brackets do the same for lists.
 */
#include "Exceptions.h"
#include "FormStream.h"
#include "FormTreeText.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts the text after "P = " in a one-property object, so "42" is parsed as "object A: TA", "P =
// 42", "end". The text may contain line breaks, which is how the rows for values over several
// lines work.
TFormValue ParseOneValue(const std::string& valueText) {
    const TFormObject form = ParseTextForm("object A: TA\n  P = " + valueText + "\nend\n");
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and can't be
    // used in a function that returns one.
    EXPECT_EQ(form.Properties.size(), 1u);
    // at() throws if no property was parsed, where plain indexing would be undefined. The value is
    // copied out because the form ends with this function.
    return form.Properties.at(0).Value;
}

struct ValueCase {
    const char* name;
    // A C string, so a zero character can only be given by its code, as in 'a'#0'b', and never as
    // a raw byte.
    const char* text;
    const char* expected;  // DescribeValue of the parsed value
};
TAVIK_PRINTS_ITS_NAME(ValueCase)

class TextFormValue : public testing::TestWithParam<ValueCase> {};

TEST_P(TextFormValue, ParsesToTheExpectedKindAndValue) {
    // The description starts with the kind, so 1e5 read as an integer would give "int 100000" and
    // fail.
    EXPECT_EQ(DescribeValue(ParseOneValue(GetParam().text)), GetParam().expected);
}

// A point or an exponent makes a number a float: 1e5 is "float 100000". -$1a is -(16 + 10) = -26.
// The smallest 64-bit integer has a magnitude one above the largest, so its sign must count in the
// range check. String pieces that touch are joined, but in a list a blank separates items unless
// '+' joins them: 'a' + 'b' 'c' gives two items. DescribeValue prints quotes and control
// characters as codes, hence #39 and #9, and floats with up to 17 digits, hence
// 0.0025000000000000001.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, TextFormValue,
    testing::Values(
        ValueCase{"decimal_integer", "42", "int 42"}, ValueCase{"negative_integer", "-7", "int -7"},
        ValueCase{"plus_signed_integer", "+7", "int 7"}, ValueCase{"hex_integer", "$FF", "int 255"},
        ValueCase{"negative_hex_integer", "-$1a", "int -26"},
        ValueCase{"smallest_int64", "-9223372036854775808", "int -9223372036854775808"},
        ValueCase{"largest_int64_in_hex", "$7FFFFFFFFFFFFFFF", "int 9223372036854775807"},
        ValueCase{"float_with_point", "0.001", "float 0.001"}, ValueCase{"negative_float", "-10000.0", "float -10000"},
        ValueCase{"float_by_exponent_only", "1e5", "float 100000"},
        ValueCase{"float_with_signed_exponent", "+2.5E-3", "float 0.0025000000000000001"},
        ValueCase{"quoted_string", "'Tavik SpinEdit'", "string 'Tavik SpinEdit'"},
        ValueCase{"empty_string", "''", "string ''"},
        ValueCase{"doubled_quote_is_one_quote", "'does''nt'", "string 'does#39nt'"},
        ValueCase{"only_a_quote", "''''", "string '#39'"},
        ValueCase{"adjacent_pieces_concatenate", "'abc'#13#10'def'", "string 'abc#13#10def'"},
        ValueCase{"character_code_alone", "#65", "string 'A'"},
        ValueCase{"character_codes_above_127", "#200#255", "string '#200#255'"},
        ValueCase{"character_code_zero", "'a'#0'b'", "string 'a#0b'"},
        ValueCase{"tab_inside_quotes", "'a\tb'", "string 'a#9b'"},
        ValueCase{"plus_joins_across_lines", "'abc' +\n    'def'+#33", "string 'abcdef!'"},
        ValueCase{"identifier", "clSilver", "ident clSilver"}, ValueCase{"boolean_identifier", "True", "ident True"},
        ValueCase{"set", "[biSystemMenu, biMinimize]", "set [biSystemMenu, biMinimize]"},
        ValueCase{"set_without_blanks", "[a,b]", "set [a, b]"}, ValueCase{"empty_set", "[]", "set []"},
        ValueCase{"list_over_lines", "(\n  'one'\n  'two'\n  3 )", "list ( string 'one' string 'two' int 3 )"},
        ValueCase{"list_item_joined_by_plus", "( 'a' +\n 'b' 'c' )", "list ( string 'ab' string 'c' )"},
        ValueCase{"empty_list", "()", "list ( )"},
        ValueCase{"nested_list_of_every_kind", "( ( 1 2.5 ) [x] id 'q' )",
                  "list ( list ( int 1 float 2.5 ) set [x] ident id string 'q' )"}),
    RowName());

TEST(TextForm, ReadsNestedObjectsDottedNamesAndCommentsInStreamOrder) {
    // Mixes letter case in the keywords and puts comments before, after and at the end of lines,
    // none of which may show in the tree.
    const TFormObject form = ParseTextForm(
        "// a comment before everything\n"
        "OBJECT Form1: TForm1  // keywords ignore case\n"
        "  Caption = 'x' // a comment after a value\n"
        "  Font.Height = 17\n"
        "  object Panel1: TPanel\n"
        "    object Button1: TButton\n"
        "      Font.Style = []\n"
        "    End\n"
        "  end\n"
        "  object Label1: TLabel\n"
        "  end\n"
        "  Left = 3\n"
        "end\n"
        "// and after\n");
    // Left comes after the child objects in the input but is listed here with the other
    // properties. The tree keeps properties and children in separate lists, so order holds within
    // each list but not between them.
    EXPECT_EQ(DescribeTree(form),
              "object Form1: TForm1\n"
              "  Caption = string 'x'\n"
              "  Font.Height = int 17\n"
              "  Left = int 3\n"
              "  object Panel1: TPanel\n"
              "    object Button1: TButton\n"
              "      Font.Style = set []\n"
              "    end\n"
              "  end\n"
              "  object Label1: TLabel\n"
              "  end\n"
              "end\n");
}

std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object O" + std::to_string(i) + ": T\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
}

struct ErrorCase {
    const char* name;
    // A std::string, since the nesting rows are put together at run time.
    std::string text;
    const char* expected;  // the whole message: "Line <n>: ..." (or its beginning)
};
TAVIK_PRINTS_ITS_NAME(ErrorCase)

class TextFormError : public testing::TestWithParam<ErrorCase> {};

TEST_P(TextFormError, RaisesReadErrorNamingTheLine) {
    try {
        ParseTextForm(GetParam().text);
        // Reached only if the parser accepted the text. Without it, a malformed text that parses
        // would pass the test unnoticed.
        FAIL() << "no error raised";
    } catch (const EReadError& error) {
        // Compares only as many characters as the row gives, so long messages can be pinned by
        // their beginning. A message shorter than that simply fails the comparison.
        EXPECT_EQ(error.Message.substr(0, std::string(GetParam().expected).size()), GetParam().expected)
            << "whole message: " << error.Message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, TextFormError,
    testing::Values(
        ErrorCase{"empty_text", "", "Line 1: expected 'object', found end of file"},
        ErrorCase{"no_object_keyword", "\n\nForm1: TForm1\nend", "Line 3: expected 'object', found 'Form1'"},
        ErrorCase{"missing_colon", "object A TA\nend", "Line 1: expected ':' after the object name, found 'TA'"},
        ErrorCase{"dotted_object_name", "object A.B: TA\nend", "Line 1: expected an object name without '.'"},
        ErrorCase{"missing_equals", "object A: TA\n  Left 1\nend",
                  "Line 2: expected '=' after property Left, found number 1"},
        ErrorCase{"missing_value", "object A: TA\n  Left =\nend",
                  "Line 3: expected a value for property Left, found 'end'"},
        ErrorCase{"missing_end", "object A: TA\n  Left = 1\n",
                  "Line 3: expected a property name, 'object' or 'end', found end of file"},
        ErrorCase{"text_after_the_last_end", "object A: TA\nend\nobject B: TB\nend",
                  "Line 3: expected end of file after the last 'end'"},
        ErrorCase{"stray_character", "object A: TA\n  Left = 1;\nend", "Line 2: unexpected character ';'"},
        ErrorCase{"dangling_dot_in_name", "object A: TA\n  Font. = 1\nend",
                  "Line 2: expected a name after '.' in 'Font.'"},
        ErrorCase{"unterminated_string", "object A: TA\n  Caption = 'abc\nend", "Line 2: unterminated string"},
        ErrorCase{"raw_character_above_127", "object A: TA\n  Caption = 'caf\xC3\xA9'\nend",
                  "Line 2: character code 195 is not ASCII; write it as #195 in a string"},
        ErrorCase{"raw_character_above_127_in_comment", "object A: TA\n\n  // \xA0\nend",
                  "Line 3: character code 160 is not ASCII"},
        ErrorCase{"raw_control_character_in_string", "object A: TA\n  Caption = 'a\x01'\nend",
                  "Line 2: control character code 1 in a string; write it as #1"},
        ErrorCase{"character_code_above_255", "object A: TA\n  Caption = #256\nend",
                  "Line 2: character code after '#' is above 255"},
        ErrorCase{"hash_without_digits", "object A: TA\n  Caption = #x\nend",
                  "Line 2: expected a decimal character code after '#'"},
        ErrorCase{"plus_without_a_string", "object A: TA\n  Caption = 'a' +\nend",
                  "Line 3: expected a string after '+', found 'end'"},
        ErrorCase{"string_glued_to_a_name", "object A: TA\n  Caption = 'a'b\nend",
                  "Line 2: expected a blank, '+' or an operator after a string"},
        ErrorCase{"malformed_number", "object A: TA\n  Left = 12ab\nend", "Line 2: malformed number '12a'"},
        ErrorCase{"digits_missing_after_point", "object A: TA\n  Left = 1.\nend",
                  "Line 2: expected digits after the decimal point"},
        ErrorCase{"digits_missing_in_exponent", "object A: TA\n  Left = 1e+\nend",
                  "Line 2: expected digits in the exponent"},
        ErrorCase{"integer_too_large", "object A: TA\n  Left = 9223372036854775808\nend",
                  "Line 2: integer 9223372036854775808 does not fit in 64 bits"},
        ErrorCase{"hex_integer_too_large", "object A: TA\n  Left = $10000000000000000\nend",
                  "Line 2: integer $10000000000000000 does not fit in 64 bits"},
        ErrorCase{"float_out_of_range", "object A: TA\n  Left = 1e999\nend", "Line 2: float 1e999 is out of range"},
        ErrorCase{"unclosed_set", "object A: TA\n  S = [a, b\nend",
                  "Line 3: expected ',' or ']' in a set, found 'end'"},
        ErrorCase{"trailing_comma_in_set", "object A: TA\n  S = [a,]\nend",
                  "Line 2: expected a set element, found ']'"},
        ErrorCase{"unclosed_list", "object A: TA\n  L = (\n    'a'\n    'b'\n",
                  "Line 5: expected a list item or ')', found end of file"},
        ErrorCase{"keyword_as_value", "object A: TA\n  V = object\nend",
                  "Line 2: expected a value for property V, found 'object'"},
        ErrorCase{"crlf_lines_count_once", "object A: TA\r\n\r\n  Left = ?\r\nend", "Line 3: unexpected character '?'"},
        ErrorCase{"objects_nested_too_deep", NestedObjects(MaxFormDepth + 1),
                  "Line 33: objects and lists nest deeper than 32 levels"},
        ErrorCase{"lists_nested_too_deep",
                  "object A: TA\n  L = " + std::string(MaxFormDepth, '(') + std::string(MaxFormDepth, ')') + "\nend",
                  "Line 2: objects and lists nest deeper than 32 levels"}),
    RowName());

// Counterpart of the two rows for excessive nesting: exactly MaxFormDepth objects must pass, and
// one fewer list, because the enclosing object A counts as a level. One more bracket pair would
// give the error.
TEST(TextForm, AcceptsNestingUpToTheLimit) {
    EXPECT_NO_THROW(ParseTextForm(NestedObjects(MaxFormDepth)));
    EXPECT_NO_THROW(ParseTextForm("object A: TA\n  L = " + std::string(MaxFormDepth - 1, '(') +
                                  std::string(MaxFormDepth - 1, ')') + "\nend"));
}

}  // namespace
