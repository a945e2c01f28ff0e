// Our control: on the real demo form, and on forms of one spin edit for the other
// configurations.
#include <memory>
#include <stdexcept>
#include <string>

#include "BenchForm.h"
#include "BenchPlatform.h"
#include "Dispatch.h"
#include "Frmdemo.h"
#include "StepSubject.h"
#include "TApplication.h"

namespace {

// Owns the form and, through it, the edit. It deletes the form itself, so a subject has to be gone
// before StopPlatform destroys the forms that are left.
class TOurStep : public IStepSubject {
public:
    TOurStep(TForm* form, TTavikSpinEdit* edit, bool alternate) : form_(form), edit_(edit), alternate_(alternate) {}
    ~TOurStep() override { delete form_; }

    void Activate() override {
        ShowAndActivate(*form_);
        // Showing the form may have focused the edit already. The check after the events are
        // handled stops a run that would measure an unfocused control.
        if (!edit_->Focused()) edit_->SetFocus();
        DrainEvents();
        if (!edit_->Focused()) throw std::runtime_error("the spin edit did not take the focus");
    }

    // When alternating, up_ starts false and is flipped first, so the first call steps up, the
    // second down, and so on. Otherwise the value climbs until a call finds it above 9000, such as
    // 9001, and sets it to 0, which keeps it short of the 10000 limit MakeOurStep sets.
    void Step() override {
        // As a key press or a spin button's tick delivers it: drawn at once into the window's
        // pixels, and flushed to the screen when the delivery ends.
        RunGuarded([this] {
            if (alternate_ && (up_ = !up_) == false)
                edit_->StepDown(nullptr);
            else if (!alternate_ && edit_->Value() > 9000)
                edit_->SetValue(0);
            else
                edit_->StepUp(nullptr);
        });
    }

    int TextLength() const override { return int(edit_->Text().size()); }

private:
    TForm* form_;
    TTavikSpinEdit* edit_;
    bool alternate_;
    bool up_ = false;
};

// Writes a form description with one edit, 16 pixels from the left and top and with 16 left over
// on the right: a width of 148 gives a client width of 180. The extra properties are pasted into
// the edit's block, so each must be a whole line ending in a line break. The handle is made before
// the form is returned.
TBenchForm* FormOfOneSpinEdit(const std::string& editProperties, int width) {
    static int forms = 0;  // names are unique among the application's forms
    const std::string text = "object BenchForm" + std::to_string(++forms) +
                             ": TBenchForm\n"
                             "  ClientWidth = " +
                             std::to_string(width + 32) +
                             "\n"
                             "  ClientHeight = 56\n"
                             "  Color = clSilver\n"
                             "  Font.Height = 17\n"
                             "  Font.Name = 'Arial'\n"
                             "  object Edit: TTavikSpinEdit\n"
                             "    Left = 16\n"
                             "    Top = 16\n"
                             "    Width = " +
                             std::to_string(width) +
                             "\n"
                             "    Height = 23\n" +
                             editProperties +
                             "    TabOrder = 0\n"
                             "  end\n"
                             "end\n";
    // Owned by Application until the step subject deletes it.
    auto* form = new TBenchForm(Application, text);
    form->HandleNeeded();
    return form;
}

}  // namespace

// Steps the first edit of the full demo form, so the form's other controls are present during the
// measurement.
std::unique_ptr<IStepSubject> MakeOurDemoStep() {
    auto* form = new TDemoForm(Application);
    form->HandleNeeded();
    return std::make_unique<TOurStep>(form, form->TavikSpinEdit1, false);
}

// Leaves the decimals to the caller and keeps the range, increment and width fixed, so runs differ
// only in the decimals.
std::unique_ptr<IStepSubject> MakeOurStep(int decimals) {
    TBenchForm* form = FormOfOneSpinEdit("    Decimals = " + std::to_string(decimals) + "\n" +
                                             "    Increment = 1.0\n"
                                             "    MaxValue = 10000.0\n"
                                             "    MinValue = -10000.0\n"
                                             "    ThousandSeparator = ','\n",
                                         148);
    return std::make_unique<TOurStep>(form, form->Find<TTavikSpinEdit>("Edit"), false);
}

// Alternates up and down instead of using the reset at 9000, so the value does not drift however
// many steps are run. For exponent 6 the length is 7 + 2 + 3 = 12, as in "1,000,000.00", and the
// edit is 12 * 8 + 48 = 144 pixels wide.
std::unique_ptr<IStepSubject> MakeOurPaddedStep(int exponent) {
    // Room for every digit: the integer digits, their separators and ".00", 8 pixels each.
    const int length = exponent + 1 + exponent / 3 + 3;
    TBenchForm* form = FormOfOneSpinEdit(
        "    Decimals = 2\n"
        "    Increment = 1.0\n"
        "    ThousandSeparator = ','\n",
        length * 8 + 48);
    // The name must match the one FormOfOneSpinEdit writes into the description.
    auto* edit = form->Find<TTavikSpinEdit>("Edit");
    edit->SetActiveExponent(int16_t(exponent));
    return std::make_unique<TOurStep>(form, edit, true);
}
