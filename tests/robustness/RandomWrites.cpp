// Writes of the spin edits' properties, from the program's side: the value model's setters
// with extreme and non-finite values (a non-finite one must raise ERangeError and change
// nothing), and those every control has: font (a size beyond what can be drawn must raise
// ERangeError too), enabled, visible, bounds, parent, tab stop, colour and text.
#include <climits>
#include <cmath>
#include <iterator>

#include "DisplayText.h"
#include "Frmdemo.h"
#include "RandomInput.h"
#include "TCustomControl.h"
#include "TTavikSpinEdit.h"

// Makes one random property write on one spin edit and judges the outcome. WriteProperty draws the
// control and the property, then calls the setter itself or hands over to a helper for font,
// bounds, colour, text or parent. The description of a write, and whether it must be refused, are
// settled before the setter runs, so both are known if it raises. The verdict goes into the event:
// BrokenWrite is set when the outcome is not the expected one, and Description names the write.
// PlaceInside also tells FLedger when an edit leaves its window.
void TRandomInput::PlaceInside(TTavikSpinEdit* edit, TWinControl* parent) {
    if (edit->Parent() != parent) {
        // Taken out of its window, it leaves without an exit, even when the spin it ends raises.
        try {
            edit->SetParent(parent);
        } catch (...) {
            // The setter can raise before or after the move. The parent tells which: only an edit
            // that has really arrived in the new window is recorded as removed from the old one.
            if (edit->Parent() == parent) FLedger.Removed(edit);
            throw;
        }
        FLedger.Removed(edit);
    }
    const int w = edit->Width(), h = edit->Height();
    // Keeps the size and lets the edit hang over the edges. With a client width of 300 and an edit
    // 100 wide, Below(350) - 25 gives -25 to 324, so it can also lie wholly outside. The max keeps
    // Below's argument at least 1 in a parent with no client area.
    const int x = int(Below(uint32_t(std::max(1, parent->ClientWidth() + w / 2)))) - w / 4;
    const int y = int(Below(uint32_t(std::max(1, parent->ClientHeight() + h / 2)))) - h / 4;
    edit->SetBounds(int16_t(x), int16_t(y), int16_t(w), int16_t(h));
}

void TRandomInput::WriteFont(TTavikSpinEdit* edit, std::string& write, bool& mustRefuse) {
    TFont* font = edit->Font();
    switch (Below(6)) {
        case 0:
        case 1: {
            static const int kHeights[] = {0, -1, -17, -40, 60, 200, 1000, 32767, -32768, 100000, INT_MAX, INT_MIN};
            // Usually 1 to 40, a height that can be drawn; otherwise an entry of the table, which
            // reaches both ends of int.
            const int h = Chance(90) ? int(Below(40)) + 1 : kHeights[Below(std::size(kHeights))];
            write = "Font.Height = " + std::to_string(h);
            // Both limits are compared because a height may be negative. Taking the absolute value
            // instead would overflow for INT_MIN.
            mustRefuse = h < -MaxFontHeight || h > MaxFontHeight;
            return font->SetHeight(h);
        }
        case 2: {
            static const char* const kNames[] = {"Arial", "Liberation Serif", "DejaVu Sans Mono", "No Such Face", ""};
            const char* name = kNames[Below(std::size(kNames))];
            write = std::string("Font.Name = '") + name + "'";
            return font->SetName(name);
        }
        case 3: {
            // 0 to 15, so each combination of four style bits can come up.
            const TFontStyles style = TFontStyles(Below(16));
            write = "Font.Style = " + std::to_string(style);
            return font->SetStyle(style);
        }
        case 4: {
            static const int kSizes[] = {8, 12, 0, -8, 72, 1000, INT_MAX, INT_MIN};
            const int size = kSizes[Below(std::size(kSizes))];
            write = "Font.Size = " + std::to_string(size);
            mustRefuse = size < -MaxFontSize || size > MaxFontSize;
            return font->SetSize(size);
        }
        default: write = "ParentFont flipped"; return edit->SetParentFont(!edit->ParentFont());
    }
}

void TRandomInput::WriteBounds(TTavikSpinEdit* edit, std::string& write) {
    const auto position = [this] {
        // The usual position is -20 to 619; the extremes are the ends of int16_t and values around
        // zero.
        static const int16_t kExtremes[] = {-32768, -200, -1, 0, 32767};
        return Chance(85) ? int16_t(int(Below(640)) - 20) : kExtremes[Below(std::size(kExtremes))];
    };
    const auto size = [this] {
        static const int16_t kExtremes[] = {-32768, -1, 0, 1, 2, 2000, 32767};
        return Chance(85) ? int16_t(Below(300)) : kExtremes[Below(std::size(kExtremes))];
    };
    // Separate declarations draw left, top, width and height in that order. Drawn as arguments of
    // one call, their order would be up to the compiler and the same random sequence could give
    // different bounds.
    const int16_t left = position(), top = position();
    // The two are drawn independently, so 32767 by 2000 can come up. The height then becomes 60,
    // which leaves 1,966,020 pixels. Zero and negative sizes are passed on as they are.
    int16_t width = size(), height = size();
    // A surface of a few million pixels at most.
    if (int64_t(width) * height > 4'000'000) height = 60;
    write = "SetBounds(" + std::to_string(left) + ", " + std::to_string(top) + ", " + std::to_string(width) + ", " +
            std::to_string(height) + ")";
    edit->SetBounds(left, top, width, height);
}

void TRandomInput::WriteColor(TTavikSpinEdit* edit, std::string& write) {
    if (Chance(20)) {
        write = "ParentColor flipped";
        return edit->SetParentColor(!edit->ParentColor());
    }
    static const TColor kColors[] = {clWindow,        clBtnFace, clRed,   clBlack, clWhite,   clBlue,
                                     SystemColor(30), -1000,     INT_MIN, INT_MAX, 0x01000000};
    // Either a table entry, with system colours and values outside the RGB range, or a plain
    // 24-bit colour.
    const TColor color = Chance(70) ? kColors[Below(std::size(kColors))] : TColor(Below(0x1000000));
    write = "Color = " + std::to_string(color);
    edit->SetColor(color);
}

void TRandomInput::WriteText(TTavikSpinEdit* edit, std::string& write) {
    std::string text;
    switch (Below(5)) {
        // Text in the control's own format, with its present decimals and separator; the next case
        // writes a number without regard to them.
        case 0: FormatDisplayText(AnyFiniteDouble(), edit->Decimals(), edit->ThousandSeparator(), text); break;
        case 1: text = NumberText(AnyFiniteDouble()); break;
        case 2: {
            // The literal with the control characters is in two pieces because a hex escape takes
            // in all hex digits that follow: \x015 would be read as one character.
            static const char* const kTexts[] = {"",
                                                 "abc",
                                                 "-",
                                                 "1,234.5",
                                                 " 7 ",
                                                 "\x01\x01"
                                                 "5.00",
                                                 "1e400",
                                                 "0x10"};
            text = kTexts[Below(std::size(kTexts))];
            break;
        }
        case 3: text = std::string(size_t(Below(400)), char('0' + Below(10))); break;
        default:
            // Up to 19 arbitrary bytes, zero bytes and invalid UTF-8 among them. The count is
            // drawn once, before the loop.
            for (uint32_t n = Below(20); n > 0; --n) text += char(Below(256));
            break;
    }
    // Only the description is cut to 40 bytes; SetText gets the whole text.
    write = "Text = \"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"");
    edit->SetText(text);
}

void TRandomInput::WriteProperty(TRandomEvent& event) {
    TTavikSpinEdit* edit = FEdits[Below(uint32_t(FEdits.size()))];
    // Half the time the edit that owns the mouse is taken, so that writes often land in the middle
    // of a press. With no owner, or one of another class, the cast gives null and the random pick
    // stands.
    if (auto* held = dynamic_cast<TTavikSpinEdit*>(FMouseOwner); held && Chance(50)) edit = held;
    // Copies, taken before the write: a refusal is later judged by whether value and text still
    // equal them.
    const double valueBefore = edit->Value();
    const std::string textBefore = edit->Text();
    std::string write;
    bool mustRefuse = false;  // must raise ERangeError and change nothing
    bool mayRefuse = false;   // may raise ERangeError or EConvertError, and then change nothing
    // Infinities and NaN must be refused. A finite number must be accepted however large it is,
    // since mustRefuse stays false for it.
    const auto setDouble = [&](const char* name, void (TTavikSpinEdit::*setter)(double)) {
        const double v = AnyDouble();
        write = std::string(name) + " = " + NumberText(v);
        mustRefuse = !std::isfinite(v);
        (edit->*setter)(v);
    };
    try {
        switch (Below(20)) {
            case 0: setDouble("Value", &TTavikSpinEdit::SetValue); break;
            case 1: setDouble("MinValue", &TTavikSpinEdit::SetMinValue); break;
            case 2: setDouble("MaxValue", &TTavikSpinEdit::SetMaxValue); break;
            case 3: setDouble("Increment", &TTavikSpinEdit::SetIncrement); break;
            case 4: {
                static const int16_t kDecimals[] = {-32768, -1, 19, 25, 32767};
                // Usually 0 to 18. The values outside that range are not marked for refusal, so
                // raising an error for them counts as broken.
                const int16_t d = Chance(80) ? int16_t(Below(19)) : kDecimals[Below(std::size(kDecimals))];
                write = "Decimals = " + std::to_string(d);
                edit->SetDecimals(d);
                break;
            }
            case 5: {
                static const char kSeparators[] = {'\0', ',', ' ', '.', '\'', 'e', '0', '-', '+', PlaceholderDigit};
                const char c = Chance(70) ? kSeparators[Below(std::size(kSeparators))] : char(Below(256));
                write = "ThousandSeparator = " + std::to_string(int(uint8_t(c)));
                // Signs, digits and the placeholder must be refused, but only as a change: writing
                // the separator already in use must pass. The test reads the old separator, so it
                // has to come before the setter.
                mustRefuse = c != edit->ThousandSeparator() &&
                             (c == '+' || c == '-' || (c >= '0' && c <= '9') || c == PlaceholderDigit);
                edit->SetThousandSeparator(c);
                break;
            }
            case 6: {
                // Usually -25 to 255, otherwise any 16-bit value.
                const int16_t n = Chance(90) ? int16_t(int(Below(281)) - 25) : int16_t(FRandom());
                write = "SetActiveExponent(" + std::to_string(n) + ")";
                edit->SetActiveExponent(n);
                break;
            }
            case 7:
                write = "TrackSpin flipped";
                edit->SetTrackSpin(!edit->TrackSpin());
                break;
            case 8:
                write = "EditorEnabled flipped";
                edit->SetEditorEnabled(!edit->EditorEnabled());
                break;
            case 9:
                if (Chance(20)) {
                    write = "BorderStyle flipped";
                    edit->SetBorderStyle(edit->BorderStyle() == bsSingle ? bsNone : bsSingle);
                } else {
                    write = "AutoSize flipped";
                    edit->SetAutoSize(!edit->AutoSize());
                }
                break;
            case 10: WriteFont(edit, write, mustRefuse); break;
            case 11:
                write = "Enabled flipped";
                edit->SetEnabled(!edit->Enabled());
                break;
            case 12:
                write = "Visible flipped";
                edit->SetVisible(!edit->Visible());
                break;
            case 13: WriteBounds(edit, write); break;
            case 14: {
                // The edit moves to whichever of form and panel it is not in. The cast gives both
                // branches of the conditional a common type.
                TWinControl* parent = edit->Parent() == FPanel ? static_cast<TWinControl*>(&FForm) : FPanel;
                write = "Parent = " + parent->Name();
                PlaceInside(edit, parent);
                break;
            }
            case 15:
                if (Chance(50)) {
                    write = "TabStop flipped";
                    edit->SetTabStop(!edit->TabStop());
                } else {
                    const int16_t order = int16_t(int(Below(10)) - 2);
                    write = "TabOrder = " + std::to_string(order);
                    edit->SetTabOrder(order);
                }
                break;
            case 16: WriteColor(edit, write); break;
            case 17:
                mayRefuse = true;
                WriteText(edit, write);
                break;
            // Draws 18 and 19 write Value too, so it gets three of the twenty chances.
            default: setDouble("Value", &TTavikSpinEdit::SetValue); break;
        }
        // Reached only when the setter returned normally. A text write sets mayRefuse instead, so
        // for it both acceptance and refusal are fine.
        if (mustRefuse) event.BrokenWrite = "was not refused";
    } catch (const EInjectedFault&) {
        // A handler's fault, after the write was taken.
    } catch (const ERangeError& e) {
        if (!mustRefuse && !mayRefuse) event.BrokenWrite = "raised ERangeError: " + e.Message;
        // Appending makes even an expected refusal count as broken when value or text has moved.
        if (edit->Value() != valueBefore || edit->Text() != textBefore) event.BrokenWrite += " and changed the control";
    } catch (const EConvertError& e) {
        // Only a text write may raise this type; a non-finite number refused with it is still
        // broken, as ERangeError is required there.
        if (!mayRefuse) event.BrokenWrite = "raised EConvertError: " + e.Message;
        if (edit->Value() != valueBefore || edit->Text() != textBefore) event.BrokenWrite += " and changed the control";
    } catch (const std::exception& e) {
        event.BrokenWrite = std::string("raised ") + e.what();
    }
    // Stands after the handlers so that a write that raised is described as well.
    event.Description = edit->Name() + "." + write;
}
