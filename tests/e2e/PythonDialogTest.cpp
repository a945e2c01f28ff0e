// The PyQt6 example dialog (examples/python/dialog.py, the tavik module's SpinBox) on a real X
// server, the amount focused by Tab as a user focuses it. Its picture must equal the C++ dialog's
// stored rendering pixel for pixel: the module shows exactly what the C++ widget shows, and the
// example builds the same dialog. The default picture is kept as docs/dialog-python.png too. OK
// (Return) prints the amount as the C++ dialog does; Cancel (Escape) prints nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ExampleOnXvfb.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* DialogTitle = "Tavik dialog";

// The Python with PyQt6 and the tavik module on its path.
bool StartPythonDialog(TExampleOnXvfb& example, const std::vector<std::string>& options) {
    std::vector<std::string> argv{TAVIK_PYTHON_EXECUTABLE, TAVIK_SOURCE_DIR "/examples/python/dialog.py"};
    argv.insert(argv.end(), options.begin(), options.end());
    if (!example.Start(argv, DialogTitle, {{"PYTHONPATH", TAVIK_PYTHON_MODULE_DIR}})) return false;
    // The line edit has the focus at first; two Tabs pass Qt's spin box to the amount.
    example.Input().Tap("Tab");
    example.Input().Tap("Tab");
    return true;
}

struct PictureRow {
    const char* name;
    std::vector<std::string> options;
    const char* cppPicture;  // the C++ dialog's stored rendering with the same options
    const char* ownPicture;  // where the picture is kept as the Python dialog's own, or nullptr
};

void PrintTo(const PictureRow& row, std::ostream* os) { *os << row.name; }

class PythonDialogPicture : public testing::TestWithParam<PictureRow> {
protected:
    TExampleOnXvfb example_{"PythonDialog"};
};

TEST_P(PythonDialogPicture, EqualsTheCppDialogs) {
    const PictureRow& row = GetParam();
    ASSERT_TRUE(StartPythonDialog(example_, row.options)) << "the window \"" << DialogTitle << "\" did not appear";
    const TImage shown = example_.SteadyPicture();
    ASSERT_FALSE(shown.Pixels.empty());
    EXPECT_TRUE(example_.ShowsStoredRendering(shown, row.cppPicture));
    if (row.ownPicture) {
        EXPECT_TRUE(example_.ShowsStoredRendering(shown, row.ownPicture));
    }
}

INSTANTIATE_TEST_SUITE_P(E2E, PythonDialogPicture,
                         testing::Values(PictureRow{"default", {}, "dialog-default.png", "dialog-python.png"},
                                         PictureRow{"german", {"--lang", "de"}, "dialog-german.png", nullptr},
                                         PictureRow{"dark", {"--dark"}, "dialog-dark.png", nullptr},
                                         PictureRow{"disabled", {"--disabled"}, "dialog-disabled.png", nullptr}),
                         [](const testing::TestParamInfo<PictureRow>& info) { return std::string(info.param.name); });

// Beyond the stored pictures (a zero amount): the same keys in the C++ dialog and in the Python
// one, side by side, leave the same picture, grouped digits and a sign included.
struct KeysRow {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> keys;
};

void PrintTo(const KeysRow& row, std::ostream* os) { *os << row.name; }

class PythonDialogAfterKeys : public testing::TestWithParam<KeysRow> {
protected:
    TExampleOnXvfb python_{"PythonDialog"};
    TExampleOnXvfb cpp_{"PythonDialog"};
};

TEST_P(PythonDialogAfterKeys, ShowsWhatTheCppDialogShows) {
    const KeysRow& row = GetParam();
    std::vector<std::string> argv{TAVIK_DIALOG_PATH};
    argv.insert(argv.end(), row.options.begin(), row.options.end());
    ASSERT_TRUE(cpp_.Start(argv, DialogTitle));
    cpp_.Input().Tap("Tab");
    cpp_.Input().Tap("Tab");
    ASSERT_TRUE(StartPythonDialog(python_, row.options));
    for (const std::string& key : row.keys) {
        cpp_.Input().Tap(key);
        python_.Input().Tap(key);
    }
    const TImage cpp = cpp_.SteadyPicture(), python = python_.SteadyPicture();
    ASSERT_FALSE(cpp.Pixels.empty());
    EXPECT_EQ(DifferingPixels(python, cpp), 0)
        << "Python " << python_.Artifact(python, std::string(row.name) + "-python.png") << ", C++ "
        << cpp_.Artifact(cpp, std::string(row.name) + "-cpp.png");
}

INSTANTIATE_TEST_SUITE_P(
    E2E, PythonDialogAfterKeys,
    testing::Values(KeysRow{"thousands", {}, {"Left", "Left", "Left", "Up"}},                          // 1,000.00
                    KeysRow{"thousands_in_german", {"--lang", "de"}, {"Left", "Left", "Left", "Up"}},  // 1.000,00
                    KeysRow{"negative", {}, {"Right", "Down"}},                                        // -0.10
                    KeysRow{"dark_typed", {"--dark"}, {"4", "2"}}),
    [](const testing::TestParamInfo<KeysRow>& info) { return std::string(info.param.name); });

struct AnswerRow {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> keys;
    const char* printed;
};

void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name; }

class PythonDialogAnswer : public testing::TestWithParam<AnswerRow> {
protected:
    TExampleOnXvfb example_{"PythonDialog"};
};

TEST_P(PythonDialogAnswer, PrintsTheAmountOnOk) {
    const AnswerRow& row = GetParam();
    ASSERT_TRUE(StartPythonDialog(example_, row.options)) << "the window \"" << DialogTitle << "\" did not appear";
    for (const std::string& key : row.keys) example_.Input().Tap(key);
    EXPECT_EQ(example_.WaitForExit(10s), 0) << "the dialog closes and the program ends without an error";
    EXPECT_EQ(example_.Output(), row.printed);
}

INSTANTIATE_TEST_SUITE_P(
    E2E, PythonDialogAnswer,
    testing::Values(AnswerRow{"ok", {}, {"Return"}, "0.00\n"},
                    // The focused units digit steps up.
                    AnswerRow{"ok_after_up", {}, {"Up", "Return"}, "1.00\n"},
                    AnswerRow{"ok_after_typing", {}, {"7", "Right", "Right", "5", "Return"}, "7.05\n"},
                    // What the program prints is for another program to read: a full stop in German too.
                    AnswerRow{"ok_in_german", {"--lang", "de"}, {"Up", "Return"}, "1.00\n"},
                    AnswerRow{"cancel", {}, {"Up", "Escape"}, ""}),
    [](const testing::TestParamInfo<AnswerRow>& info) { return std::string(info.param.name); });

}  // namespace
