// Rows of the table-driven tests carry a `name` saying what they show, in lower_snake_case
// ("clamps_below_min"); RowName() makes it the test's name. A row of testing::Combine() is named
// by its parts, joined by "_".
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>

struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return Checked(Of(info.param));
    }

    template <class Row>
    static std::string Of(const Row& row) {
        return std::string(row.name);
    }
    template <class... Parts>
    static std::string Of(const std::tuple<Parts...>& row) {
        return std::apply(
            [](const auto&... part) {
                std::string name;
                ((name += (name.empty() ? "" : "_") + Of(part)), ...);
                return name;
            },
            row);
    }

private:
    // A row that breaks the rule stops the program, as GoogleTest does for a name it cannot use.
    static std::string Checked(std::string name) {
        bool fits = !name.empty() && name.front() != '_' && name.back() != '_';
        for (size_t i = 0; i < name.size(); ++i) {
            const char c = name[i];
            fits = fits && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c == '_' && name[i - 1] != '_'));
        }
        if (!fits) {
            std::fprintf(stderr, "row name \"%s\" is not lower_snake_case\n", name.c_str());
            std::abort();
        }
        return name;
    }
};

// Failure messages show a row by its name (GoogleTest would print its bytes).
#define TAVIK_PRINTS_ITS_NAME(Row) \
    inline std::ostream& operator<<(std::ostream& os, const Row& row) { return os << row.name; }
