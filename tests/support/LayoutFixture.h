// Forms with one spin edit, E, in the demo's font (Arial, Height 17: "0" 8 x 17, "," "." and
// " " 4 wide, "-" 5 wide), and the display texts written with '#' for the placeholder digit.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "DisplayText.h"
#include "TTavikSpinEdit.h"
#include "TTimerSpdBtn.h"
#include "TestSupport.h"

// The text form of a form holding E with the given property lines ("Decimals = 0").
inline std::string SpinEditForm(const std::vector<std::string_view>& properties) {
    std::string text =
        "object F: TTestForm\n"
        "  ClientWidth = 400\n"
        "  ClientHeight = 100\n"
        "  Font.Height = 17\n"
        "  Font.Name = 'Arial'\n"
        "  object E: TTavikSpinEdit\n"
        "    Left = 8\n"
        "    Top = 8\n";
    for (std::string_view p : properties) text.append("    ").append(p).append("\n");
    return text + "  end\nend\n";
}

// A display text with '#' standing for the placeholder digit.
inline std::string Padded(std::string_view text) {
    std::string s(text);
    for (char& ch : s)
        if (ch == '#') ch = PlaceholderDigit;
    return s;
}

// The width of a display text in the demo's font, placeholders measured as "0".
inline int DemoFontWidth(std::string_view text) {
    int w = 0;
    for (char ch : text) w += ch == ',' || ch == '.' || ch == ' ' ? 4 : ch == '-' ? 5 : 8;
    return w;
}
