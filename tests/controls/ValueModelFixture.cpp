/*
 * Gives each test a fresh form built from a textual description and takes it down afterwards.
 * SetUp empties the shared report list before the form is shown, so TearDown can turn whatever was
 * reported since into failures. The handlers LogEvents installs append to events, which Count
 * searches.
 */
#include "ValueModelFixture.h"

#include <algorithm>

#include "Dispatch.h"

namespace {

constexpr const char* kForm = R"(object F: TTestForm
  ClientWidth = 400
  ClientHeight = 160
  Font.Height = 17
  Font.Name = 'Arial'
  object E: TTavikSpinEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 23
    TabOrder = 0
  end
  object Other: TTavikSpinEdit
    Left = 8
    Top = 80
    Width = 120
    Height = 23
    TabOrder = 1
  end
end
)";

}  // namespace

void ShownSpinEdit::SetUp() {
    Reports().clear();
    form = ShowTestForm(kForm);
    edit = form->Find<TTavikSpinEdit>("E");
    other = form->Find<TTavikSpinEdit>("Other");
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(other, nullptr);
    // TabOrder 0 in kForm makes E the control expected to have the focus once the form is shown.
    ASSERT_TRUE(edit->Focused());
}

void ShownSpinEdit::TearDown() {
    for (const TReport& r : Reports()) ADD_FAILURE() << "unexpected report: " << r.Text;
    Reports().clear();
    // The edit and other pointers dangle from here on.
    form.reset();
}

void ShownSpinEdit::LogEvents() {
    edit->OnChange = [this](TObject* sender) {
        EXPECT_EQ(sender, edit);
        events.push_back("OnChange");
    };
    edit->OnSetIncrement = [this](TObject* sender) {
        EXPECT_EQ(sender, edit);
        events.push_back("OnSetIncrement");
    };
}

int ShownSpinEdit::Count(const std::string& event) const {
    return int(std::count(events.begin(), events.end(), event));
}

void ShownSpinEdit::Key(uint32_t msg, uint16_t key, intptr_t keyData) {
    TMessage m{msg, key, keyData, 0};
    DeliverMessage(edit, m);
}

// Without an owner, the returned pointer alone deletes the control.
std::unique_ptr<TTavikSpinEdit> LooseSpinEdit() { return std::make_unique<TTavikSpinEdit>(nullptr); }
