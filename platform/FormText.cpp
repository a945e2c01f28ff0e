// The text form: a hand-written lexer and recursive-descent parser. Every error names the line of
// the offending token and what was expected there.
#include "FormStream.h"

#include "Exceptions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// A sign written directly before a digit or '$' belongs to the number, so Plus stands for a '+'
// followed by something else. There is no kind for a lone '-', which fails as an unexpected
// character.
enum class TokenKind { EndOfFile, Ident, Integer, Float, String, Colon, Equals, Comma, Plus,
                       LBracket, RBracket, LParen, RParen };

// Advance fills this in. For a number, text keeps the source spelling so that messages can quote
// it, while integer or real holds the value; line is where the token starts.
struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    std::string text;  // identifier, string contents, or the number as written
    int64_t integer = 0;
    double real = 0;
    int line = 1;
};

// Plain ASCII ranges keep the result independent of the locale. The '\0' that Peek gives past the
// end is refused here, which is what stops the scanning loops at the end of the text.
bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Gives -1 for anything that is not a hexadecimal digit, including the '\0' that Peek returns at
// the end.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Folds ASCII letters to upper case on both sides; other characters must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

constexpr std::size_t MaxNameLength = 255;  // a name must fit the stream's length byte

// Works with one token of lookahead, held in token_. A parsing method is entered with token_ on
// the first token of its construct and returns with token_ on the first one after it, so a method
// that forgets to call Advance leaves its caller reading the same token again.
class TextFormParser {
public:
    // Reads the first token at once, so construction itself can throw. The text is viewed, not
    // copied, and must outlive the parser.
    explicit TextFormParser(std::string_view text) : text_(text) { Advance(); }

    TFormObject ParseForm() {
        if (!IsKeyword("object")) Expected("'object'");
        TFormObject root = ParseObject(1);
        // Blanks and comments may follow the root object, but a second object or a surplus 'end'
        // is an error.
        if (token_.kind != TokenKind::EndOfFile)
            Fail(token_.line, "expected end of file after the last 'end'");
        return root;
    }

private:
    [[noreturn]] static void Fail(int line, const std::string& message) {
        throw EReadError("Line " + std::to_string(line) + ": " + message);
    }

    // Uses the line of the current token, which is the one that did not fit.
    [[noreturn]] void Expected(const std::string& what) const {
        Fail(token_.line, "expected " + what + ", found " + Describe(token_));
    }

    static std::string Describe(const Token& t) {
        switch (t.kind) {
        case TokenKind::EndOfFile: return "end of file";
        case TokenKind::Ident: return "'" + t.text + "'";
        case TokenKind::Integer:
        case TokenKind::Float: return "number " + t.text;
        case TokenKind::String: return "a string";
        case TokenKind::Colon: return "':'";
        case TokenKind::Equals: return "'='";
        case TokenKind::Comma: return "','";
        case TokenKind::Plus: return "'+'";
        case TokenKind::LBracket: return "'['";
        case TokenKind::RBracket: return "']'";
        case TokenKind::LParen: return "'('";
        case TokenKind::RParen: return "')'";
        }
        return "?";
    }

    // Keywords reach the parser as ordinary identifiers and are recognised here without regard to
    // case, so END closes an object just as end does. The whole token is compared, so a dotted
    // name such as Font.End is not a keyword.
    bool IsKeyword(std::string_view word) const {
        return token_.kind == TokenKind::Ident && EqualsNoCase(token_.text, word);
    }
    bool IsAnyKeyword() const { return IsKeyword("object") || IsKeyword("end"); }

    // --- parser -------------------------------------------------------------------------

    // The current token is 'object'.
    TFormObject ParseObject(int depth) {
        // The root is at depth 1, and objects and lists draw on the same count. Checking before
        // going deeper bounds the recursion, so hostile or broken nesting ends in an error instead
        // of exhausting the stack.
        if (depth > MaxFormDepth)
            Fail(token_.line, "objects and lists nest deeper than " +
                                  std::to_string(MaxFormDepth) + " levels");
        Advance();
        TFormObject object;
        object.Name = ExpectPlainName("an object name");
        if (token_.kind != TokenKind::Colon) Expected("':' after the object name");
        Advance();
        object.ClassName = ExpectPlainName("a class name after ':'");
        for (;;) {
            if (IsKeyword("end")) {
                Advance();
                return object;
            }
            if (IsKeyword("object")) {
                // Child objects and properties may be mixed in the text. They go to separate
                // vectors, so the order within each kind survives but not how the two were
                // interleaved.
                object.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            // The name may be dotted here, unlike object, class and set element names, which go
            // through ExpectPlainName.
            if (token_.kind != TokenKind::Ident)
                Expected("a property name, 'object' or 'end'");
            TFormProperty property;
            property.Name = token_.text;
            Advance();
            if (token_.kind != TokenKind::Equals) Expected("'=' after property " + property.Name);
            Advance();
            // Passes the object's own depth; ParseValue adds one when the value turns out to be a
            // list.
            property.Value = ParseValue(depth, "a value for property " + property.Name);
            object.Properties.push_back(std::move(property));
        }
    }

    // Refusing the keywords makes a forgotten name, as in "object end", fail at the place where it
    // is missing.
    std::string ExpectPlainName(const std::string& what) {
        if (token_.kind != TokenKind::Ident || IsAnyKeyword()) Expected(what);
        if (token_.text.find('.') != std::string::npos)
            Fail(token_.line, "expected " + what + " without '.', found '" + token_.text + "'");
        // Copied before Advance, which overwrites token_.
        std::string name = token_.text;
        Advance();
        return name;
    }

    TFormValue ParseValue(int depth, const std::string& what) {
        TFormValue value;
        switch (token_.kind) {
        case TokenKind::Integer:
            value.kind = TFormValue::Kind::Integer;
            value.integer = token_.integer;
            Advance();
            return value;
        case TokenKind::Float:
            value.kind = TFormValue::Kind::Float;
            value.real = token_.real;
            Advance();
            return value;
        case TokenKind::String:
            value.kind = TFormValue::Kind::String;
            value.text = token_.text;
            Advance();
            // Long strings can be split over several lines: 'ab' + 'cd' gives abcd. A '+' with no
            // string after it is an error.
            while (token_.kind == TokenKind::Plus) {
                Advance();
                if (token_.kind != TokenKind::String) Expected("a string after '+'");
                value.text += token_.text;
                Advance();
            }
            return value;
        case TokenKind::Ident:
            // A dotted name is valid to the left of '=' but not as a value. Refusing the keywords
            // catches a property whose value was left out just before 'end'.
            if (IsAnyKeyword() || token_.text.find('.') != std::string::npos) Expected(what);
            value.kind = TFormValue::Kind::Ident;
            value.text = token_.text;
            Advance();
            return value;
        case TokenKind::LBracket:
            value.kind = TFormValue::Kind::Set;
            value.names = ParseSetElements();
            return value;
        case TokenKind::LParen:
            // Tested ahead of the recursion below, for the same reason as in ParseObject: the
            // list's items are parsed one level deeper than the list's owner.
            if (depth + 1 > MaxFormDepth)
                Fail(token_.line, "objects and lists nest deeper than " +
                                      std::to_string(MaxFormDepth) + " levels");
            Advance();
            value.kind = TFormValue::Kind::List;
            // Items follow one another without commas. If ')' is missing, the loop still ends,
            // because ParseValue throws on the end of the file, on 'end' and on any other token
            // that cannot start a value.
            while (token_.kind != TokenKind::RParen)
                value.items.push_back(ParseValue(depth + 1, "a list item or ')'"));
            Advance();
            return value;
        default:
            Expected(what);
        }
    }

    // The current token is '['.
    std::vector<std::string> ParseSetElements() {
        std::vector<std::string> names;
        Advance();
        // The empty set is handled apart because the loop below demands a name first. That also
        // makes a trailing comma, as in [biMinimize,], an error.
        if (token_.kind == TokenKind::RBracket) {
            Advance();
            return names;
        }
        for (;;) {
            names.push_back(ExpectPlainName("a set element"));
            if (token_.kind == TokenKind::RBracket) {
                Advance();
                return names;
            }
            if (token_.kind != TokenKind::Comma) Expected("',' or ']' in a set");
            Advance();
        }
    }

    // --- lexer --------------------------------------------------------------------------

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Past the end this gives '\0', so callers can look ahead without a bounds check. A real NUL
    // in the text looks the same, so loops that must tell the two apart ask AtEnd.
    char Peek(std::size_t ahead = 0) const {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    void RejectNonAscii(char c) const {
        // The cast matters where char is signed: the byte E9 would otherwise be -23 and slip past
        // the test, instead of being reported as 233.
        const int code = static_cast<unsigned char>(c);
        if (code >= 128)
            Fail(line_, "character code " + std::to_string(code) +
                            " is not ASCII; write it as #" + std::to_string(code) +
                            " in a string");
    }

    void SkipBlanksAndComments() {
        while (!AtEnd()) {
            const char c = Peek();
            // Lines are counted here alone, since no token can contain a line break. With '\r'
            // taken as a blank, a CR LF pair counts once.
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && Peek(1) == '/') {
                // Stops in front of the '\n' and leaves it to the outer loop, which counts the
                // line.
                while (!AtEnd() && Peek() != '\n') {
                    RejectNonAscii(Peek());
                    ++pos_;
                }
            } else {
                return;
            }
        }
    }

    void Advance() {
        SkipBlanksAndComments();
        // Starting from a fresh token drops the previous text and values, and leaves EndOfFile as
        // the kind if nothing is left. Calling Advance again at the end gives EndOfFile once more.
        token_ = Token{};
        token_.line = line_;
        if (AtEnd()) return;
        const char c = Peek();
        RejectNonAscii(c);
        if (IsIdentStart(c)) return LexIdent();
        // The sign needs the digit or '$' right behind it: -7 is one token, while "- 7" is
        // rejected at the '-'.
        if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(Peek(1)) || Peek(1) == '$')))
            return LexNumber();
        if (c == '\'' || c == '#') return LexString();
        ++pos_;
        switch (c) {
        case ':': token_.kind = TokenKind::Colon; return;
        case '=': token_.kind = TokenKind::Equals; return;
        case ',': token_.kind = TokenKind::Comma; return;
        case '+': token_.kind = TokenKind::Plus; return;
        case '[': token_.kind = TokenKind::LBracket; return;
        case ']': token_.kind = TokenKind::RBracket; return;
        case '(': token_.kind = TokenKind::LParen; return;
        case ')': token_.kind = TokenKind::RParen; return;
        default: break;
        }
        if (c >= 32 && c < 127)
            Fail(line_, std::string("unexpected character '") + c + "'");
        Fail(line_, "unexpected control character code " +
                        std::to_string(static_cast<unsigned char>(c)));
    }

    // A name, possibly dotted ("Font.Height").
    void LexIdent() {
        const std::size_t start = pos_;
        for (;;) {
            while (IsIdentChar(Peek())) ++pos_;
            if (Peek() != '.') break;
            // A dot must be followed by the start of another name, so "Font.Height" becomes one
            // token and "Font." or "Font.1" is an error.
            if (!IsIdentStart(Peek(1)))
                Fail(line_, "expected a name after '.' in '" +
                                std::string(text_.substr(start, pos_ + 1 - start)) + "'");
            ++pos_;
        }
        token_.kind = TokenKind::Ident;
        token_.text = std::string(text_.substr(start, pos_ - start));
        // The limit applies to the whole dotted name, not to its parts.
        if (token_.text.size() > MaxNameLength)
            Fail(line_, "name longer than " + std::to_string(MaxNameLength) + " characters");
    }

    void LexNumber() {
        const std::size_t start = pos_;
        bool negative = false;
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++pos_;
        }
        // The digits are gathered without their sign in an unsigned value, so that the most
        // negative 64-bit integer can be held before it is negated.
        uint64_t magnitude = 0;
        bool overflow = false;
        bool isFloat = false;
        if (Peek() == '$') {
            ++pos_;
            if (HexDigitValue(Peek()) < 0) Fail(line_, "expected hexadecimal digits after '$'");
            while (HexDigitValue(Peek()) >= 0) {
                // If any of the top four bits is already set, the shift would push it out.
                if (magnitude > (std::numeric_limits<uint64_t>::max() >> 4)) overflow = true;
                magnitude = (magnitude << 4) | uint64_t(HexDigitValue(Peek()));
                ++pos_;
            }
        } else {
            while (IsDigit(Peek())) {
                const uint64_t digit = uint64_t(Peek() - '0');
                // Asks beforehand whether magnitude * 10 + digit still fits. At
                // 1844674407370955161 a digit 5 passes and a 6 does not. Overflow is merely noted,
                // because the digits may prove to be the whole part of a float, where it does not
                // matter.
                if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) overflow = true;
                magnitude = magnitude * 10 + digit;
                ++pos_;
            }
            if (Peek() == '.') {
                ++pos_;
                // Digits are required on both sides of the point: "1." fails here, and ".5" never
                // gets this far because '.' does not start a number.
                if (!IsDigit(Peek())) Fail(line_, "expected digits after the decimal point");
                while (IsDigit(Peek())) ++pos_;
                isFloat = true;
            }
            // An exponent alone makes a float, so 1e5 is one even without a point. After '$' this
            // is not reached, and e is a hexadecimal digit.
            if (Peek() == 'e' || Peek() == 'E') {
                ++pos_;
                if (Peek() == '+' || Peek() == '-') ++pos_;
                if (!IsDigit(Peek())) Fail(line_, "expected digits in the exponent");
                while (IsDigit(Peek())) ++pos_;
                isFloat = true;
            }
        }
        token_.text = std::string(text_.substr(start, pos_ - start));
        // Without this test, 12abc would split into a number and a name, and 1.2.3 would fail
        // later with a less helpful message.
        if (IsIdentChar(Peek()) || Peek() == '.' || Peek() == '$')
            Fail(line_, "malformed number '" + token_.text + Peek() + "'");

        if (isFloat) {
            // from_chars takes no leading '+'.
            std::string_view digits = token_.text;
            if (digits.front() == '+') digits.remove_prefix(1);
            double real = 0;
            const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), real);
            // A value too large for a double, such as 1e999, ends here.
            if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
                Fail(line_, "float " + token_.text + " is out of range");
            token_.kind = TokenKind::Float;
            token_.real = real;
            return;
        }
        // The negative range reaches one further: -9223372036854775808 is accepted,
        // 9223372036854775808 is not. Hexadecimal follows the same limit, so $FFFFFFFFFFFFFFFF is
        // refused rather than read as -1.
        const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(INT64_MAX);
        if (overflow || magnitude > limit)
            Fail(line_, "integer " + token_.text + " does not fit in 64 bits");
        token_.kind = TokenKind::Integer;
        // The subtraction is done unsigned, where wrapping is defined; negating a signed value
        // would overflow for the lowest integer.
        token_.integer = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    }

    // Adjacent pieces ('abc'#13'def') form one string; '+' between strings is the parser's.
    void LexString() {
        token_.kind = TokenKind::String;
        for (;;) {
            if (Peek() == '\'') {
                ++pos_;
                for (;;) {
                    // A string cannot run over the end of a line, so a forgotten quote is reported
                    // where it was opened instead of swallowing the rest of the form.
                    if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                        Fail(token_.line, "unterminated string");
                    const char c = Peek();
                    RejectNonAscii(c);
                    if (c == '\'') {
                        // Two quotes in a row stand for one: 'it''s' gives it's. A single one
                        // closes the string.
                        if (Peek(1) != '\'') break;
                        token_.text += '\'';
                        pos_ += 2;
                        continue;
                    }
                    if (static_cast<unsigned char>(c) < 32 && c != '\t')
                        Fail(line_, "control character code " +
                                        std::to_string(static_cast<unsigned char>(c)) +
                                        " in a string; write it as #" +
                                        std::to_string(static_cast<unsigned char>(c)));
                    token_.text += c;
                    ++pos_;
                }
                ++pos_;  // closing quote
            } else if (Peek() == '#') {
                ++pos_;
                if (!IsDigit(Peek())) Fail(line_, "expected a decimal character code after '#'");
                int code = 0;
                while (IsDigit(Peek())) {
                    code = code * 10 + (Peek() - '0');
                    // Tested after every digit, so code never exceeds 2559 and a long run of
                    // digits cannot overflow it.
                    if (code > 255) Fail(line_, "character code after '#' is above 255");
                    ++pos_;
                }
                // Adds exactly one byte: #233 stores E9, and #0 stores a NUL, which std::string
                // can hold.
                token_.text += static_cast<char>(code);
            } else {
                break;
            }
        }
        // Catches a missing separator or a stray quote, as in 'abc'def.
        if (IsIdentChar(Peek()))
            Fail(line_, "expected a blank, '+' or an operator after a string, found '" +
                            std::string(1, Peek()) + "'");
    }

    std::string_view text_;
    // The next unread character, just past the current token; blanks after the token are skipped
    // by the next Advance.
    std::size_t pos_ = 0;
    int line_ = 1;
    Token token_;
};

}  // namespace

// The tree holds its own copies of the strings, so the text may be released once this returns.
TFormObject ParseTextForm(std::string_view text) { return TextFormParser(text).ParseForm(); }
