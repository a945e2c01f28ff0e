// The text form: a hand-written lexer and recursive-descent parser. Every error names the line of
// the offending token and what was expected there.
#include "FormStream.h"

#include "Exceptions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

enum class TokenKind {
    EndOfFile,
    Ident,
    Integer,
    Float,
    String,
    Colon,
    Equals,
    Comma,
    Plus,
    LBracket,
    RBracket,
    LParen,
    RParen
};

struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    std::string text;  // identifier, string contents, or the number as written
    int64_t integer = 0;
    double real = 0;
    int line = 1;
};

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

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

class TextFormParser {
public:
    explicit TextFormParser(std::string_view text) : FText(text) { Advance(); }

    TFormObject ParseForm() {
        if (!IsKeyword("object")) Expected("'object'");
        TFormObject root = ParseObject(1);
        if (FToken.kind != TokenKind::EndOfFile) Fail(FToken.line, "expected end of file after the last 'end'");
        return root;
    }

private:
    [[noreturn]] static void Fail(int line, const std::string& message) {
        throw EReadError("Line " + std::to_string(line) + ": " + message);
    }

    [[noreturn]] void Expected(const std::string& what) const {
        Fail(FToken.line, "expected " + what + ", found " + Describe(FToken));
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

    bool IsKeyword(std::string_view word) const {
        return FToken.kind == TokenKind::Ident && EqualsNoCase(FToken.text, word);
    }
    bool IsAnyKeyword() const { return IsKeyword("object") || IsKeyword("end"); }

    // --- parser -------------------------------------------------------------------------

    // The current token is 'object'.
    TFormObject ParseObject(int depth) {
        if (depth > MaxFormDepth)
            Fail(FToken.line, "objects and lists nest deeper than " + std::to_string(MaxFormDepth) + " levels");
        Advance();
        TFormObject object;
        object.Name = ExpectPlainName("an object name");
        if (FToken.kind != TokenKind::Colon) Expected("':' after the object name");
        Advance();
        object.ClassName = ExpectPlainName("a class name after ':'");
        for (;;) {
            if (IsKeyword("end")) {
                Advance();
                return object;
            }
            if (IsKeyword("object")) {
                object.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            if (FToken.kind != TokenKind::Ident) Expected("a property name, 'object' or 'end'");
            TFormProperty property;
            property.Name = FToken.text;
            Advance();
            if (FToken.kind != TokenKind::Equals) Expected("'=' after property " + property.Name);
            Advance();
            property.Value = ParseValue(depth, "a value for property " + property.Name);
            object.Properties.push_back(std::move(property));
        }
    }

    std::string ExpectPlainName(const std::string& what) {
        if (FToken.kind != TokenKind::Ident || IsAnyKeyword()) Expected(what);
        if (FToken.text.find('.') != std::string::npos)
            Fail(FToken.line, "expected " + what + " without '.', found '" + FToken.text + "'");
        std::string name = FToken.text;
        Advance();
        return name;
    }

    TFormValue ParseValue(int depth, const std::string& what) {
        TFormValue value;
        switch (FToken.kind) {
            case TokenKind::Integer:
                value.kind = TFormValue::Kind::Integer;
                value.integer = FToken.integer;
                Advance();
                return value;
            case TokenKind::Float:
                value.kind = TFormValue::Kind::Float;
                value.real = FToken.real;
                Advance();
                return value;
            case TokenKind::String:
                value.kind = TFormValue::Kind::String;
                value.text = FToken.text;
                Advance();
                while (FToken.kind == TokenKind::Plus) {
                    Advance();
                    if (FToken.kind != TokenKind::String) Expected("a string after '+'");
                    value.text += FToken.text;
                    Advance();
                }
                return value;
            case TokenKind::Ident:
                if (IsAnyKeyword() || FToken.text.find('.') != std::string::npos) Expected(what);
                value.kind = TFormValue::Kind::Ident;
                value.text = FToken.text;
                Advance();
                return value;
            case TokenKind::LBracket:
                value.kind = TFormValue::Kind::Set;
                value.names = ParseSetElements();
                return value;
            case TokenKind::LParen:
                if (depth + 1 > MaxFormDepth)
                    Fail(FToken.line, "objects and lists nest deeper than " + std::to_string(MaxFormDepth) + " levels");
                Advance();
                value.kind = TFormValue::Kind::List;
                while (FToken.kind != TokenKind::RParen)
                    value.items.push_back(ParseValue(depth + 1, "a list item or ')'"));
                Advance();
                return value;
            default: Expected(what);
        }
    }

    // The current token is '['.
    std::vector<std::string> ParseSetElements() {
        std::vector<std::string> names;
        Advance();
        if (FToken.kind == TokenKind::RBracket) {
            Advance();
            return names;
        }
        for (;;) {
            names.push_back(ExpectPlainName("a set element"));
            if (FToken.kind == TokenKind::RBracket) {
                Advance();
                return names;
            }
            if (FToken.kind != TokenKind::Comma) Expected("',' or ']' in a set");
            Advance();
        }
    }

    // --- lexer --------------------------------------------------------------------------

    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek(std::size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }

    void RejectNonAscii(char c) const {
        const int code = static_cast<unsigned char>(c);
        if (code >= 128)
            Fail(FLine, "character code " + std::to_string(code) + " is not ASCII; write it as #" +
                            std::to_string(code) + " in a string");
    }

    void SkipBlanksAndComments() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '\n') {
                ++FLine;
                ++FPos;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++FPos;
            } else if (c == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n') {
                    RejectNonAscii(Peek());
                    ++FPos;
                }
            } else {
                return;
            }
        }
    }

    void Advance() {
        SkipBlanksAndComments();
        FToken = Token{};
        FToken.line = FLine;
        if (AtEnd()) return;
        const char c = Peek();
        RejectNonAscii(c);
        if (IsIdentStart(c)) return LexIdent();
        if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(Peek(1)) || Peek(1) == '$')))
            return LexNumber();
        if (c == '\'' || c == '#') return LexString();
        ++FPos;
        switch (c) {
            case ':': FToken.kind = TokenKind::Colon; return;
            case '=': FToken.kind = TokenKind::Equals; return;
            case ',': FToken.kind = TokenKind::Comma; return;
            case '+': FToken.kind = TokenKind::Plus; return;
            case '[': FToken.kind = TokenKind::LBracket; return;
            case ']': FToken.kind = TokenKind::RBracket; return;
            case '(': FToken.kind = TokenKind::LParen; return;
            case ')': FToken.kind = TokenKind::RParen; return;
            default: break;
        }
        if (c >= 32 && c < 127) Fail(FLine, std::string("unexpected character '") + c + "'");
        Fail(FLine, "unexpected control character code " + std::to_string(static_cast<unsigned char>(c)));
    }

    // A name, possibly dotted ("Font.Height").
    void LexIdent() {
        const std::size_t start = FPos;
        for (;;) {
            while (IsIdentChar(Peek())) ++FPos;
            if (Peek() != '.') break;
            if (!IsIdentStart(Peek(1)))
                Fail(FLine,
                     "expected a name after '.' in '" + std::string(FText.substr(start, FPos + 1 - start)) + "'");
            ++FPos;
        }
        FToken.kind = TokenKind::Ident;
        FToken.text = std::string(FText.substr(start, FPos - start));
        if (FToken.text.size() > MaxNameLength)
            Fail(FLine, "name longer than " + std::to_string(MaxNameLength) + " characters");
    }

    void LexNumber() {
        const std::size_t start = FPos;
        bool negative = false;
        if (Peek() == '-' || Peek() == '+') {
            negative = Peek() == '-';
            ++FPos;
        }
        uint64_t magnitude = 0;
        bool overflow = false;
        bool isFloat = false;
        if (Peek() == '$') {
            ++FPos;
            if (HexDigitValue(Peek()) < 0) Fail(FLine, "expected hexadecimal digits after '$'");
            while (HexDigitValue(Peek()) >= 0) {
                if (magnitude > (std::numeric_limits<uint64_t>::max() >> 4)) overflow = true;
                magnitude = (magnitude << 4) | uint64_t(HexDigitValue(Peek()));
                ++FPos;
            }
        } else {
            while (IsDigit(Peek())) {
                const uint64_t digit = uint64_t(Peek() - '0');
                if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) overflow = true;
                magnitude = magnitude * 10 + digit;
                ++FPos;
            }
            if (Peek() == '.') {
                ++FPos;
                if (!IsDigit(Peek())) Fail(FLine, "expected digits after the decimal point");
                while (IsDigit(Peek())) ++FPos;
                isFloat = true;
            }
            if (Peek() == 'e' || Peek() == 'E') {
                ++FPos;
                if (Peek() == '+' || Peek() == '-') ++FPos;
                if (!IsDigit(Peek())) Fail(FLine, "expected digits in the exponent");
                while (IsDigit(Peek())) ++FPos;
                isFloat = true;
            }
        }
        FToken.text = std::string(FText.substr(start, FPos - start));
        if (IsIdentChar(Peek()) || Peek() == '.' || Peek() == '$')
            Fail(FLine, "malformed number '" + FToken.text + Peek() + "'");

        if (isFloat) {
            // from_chars takes no leading '+'.
            std::string_view digits = FToken.text;
            if (digits.front() == '+') digits.remove_prefix(1);
            double real = 0;
            const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), real);
            if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
                Fail(FLine, "float " + FToken.text + " is out of range");
            FToken.kind = TokenKind::Float;
            FToken.real = real;
            return;
        }
        const uint64_t limit = negative ? uint64_t(1) << 63 : uint64_t(INT64_MAX);
        if (overflow || magnitude > limit) Fail(FLine, "integer " + FToken.text + " does not fit in 64 bits");
        FToken.kind = TokenKind::Integer;
        FToken.integer = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    }

    // Adjacent pieces ('abc'#13'def') form one string; '+' between strings is the parser's.
    void LexString() {
        FToken.kind = TokenKind::String;
        for (;;) {
            if (Peek() == '\'') {
                ++FPos;
                for (;;) {
                    if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(FToken.line, "unterminated string");
                    const char c = Peek();
                    RejectNonAscii(c);
                    if (c == '\'') {
                        if (Peek(1) != '\'') break;
                        FToken.text += '\'';
                        FPos += 2;
                        continue;
                    }
                    if (static_cast<unsigned char>(c) < 32 && c != '\t')
                        Fail(FLine, "control character code " + std::to_string(static_cast<unsigned char>(c)) +
                                        " in a string; write it as #" + std::to_string(static_cast<unsigned char>(c)));
                    FToken.text += c;
                    ++FPos;
                }
                ++FPos;  // closing quote
            } else if (Peek() == '#') {
                ++FPos;
                if (!IsDigit(Peek())) Fail(FLine, "expected a decimal character code after '#'");
                int code = 0;
                while (IsDigit(Peek())) {
                    code = code * 10 + (Peek() - '0');
                    if (code > 255) Fail(FLine, "character code after '#' is above 255");
                    ++FPos;
                }
                FToken.text += static_cast<char>(code);
            } else {
                break;
            }
        }
        if (IsIdentChar(Peek()))
            Fail(FLine, "expected a blank, '+' or an operator after a string, found '" + std::string(1, Peek()) + "'");
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    Token FToken;
};

}  // namespace

TFormObject ParseTextForm(std::string_view text) { return TextFormParser(text).ParseForm(); }
