// The form reader on arbitrary text forms, into real components on Qt's offscreen platform:
// the text is parsed, its root read into a form (whatever class the text names for it), the
// form's windows made and shown, and input sent to every spin edit. Reading gives a form or an
// EReadError; nothing else may escape, no sanitizer may complain, every spin edit stays
// consistent and shows what a full repaint of it draws, and input reports nothing but the
// refusals the control documents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Backend.h"
#include "Dispatch.h"
#include "Exceptions.h"
#include "FormStream.h"
#include "FuzzFailure.h"
#include "ShownPixels.h"
#include "SpinEditInvariants.h"
#include "TApplication.h"
#include "TForm.h"
#include "TReader.h"
#include "TTavikSpinEdit.h"
#include "TTavikSpinEditProbes.h"
#include "TTimer.h"
#include "TTimerSpdBtn.h"

namespace {

// Timers that never tick: a run depends on nothing but its input.
class TStillTimers : public ITimerService {
public:
    uintptr_t StartTimer(TTimer*, unsigned) override { return ++FNext; }
    void StopTimer(uintptr_t) override {}

private:
    uintptr_t FNext = 0;
};

// The root of every form read: it takes any class name the text gives its root, and publishes
// the method the demo form binds.
class TFuzzForm : public TForm {
    TAVIK_CLASS(TFuzzForm)
public:
    using TForm::TForm;
    void FormDblClick(TObject*) {}
};

const TClassInfo& TFuzzForm::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TFuzzForm>(
        "TFuzzForm", &TForm::StaticClassInfo(), [](auto& c) { c.Method("FormDblClick", &TFuzzForm::FormDblClick); });
    return info;
}

std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

// The reports that input to a spin edit may give: a typed digit that makes no number, and a
// separator refused.
bool DocumentedReport(const std::string& text) {
    const std::string_view t = text;
    return t == "Invalid thousand separator." ||
           (t.starts_with("'") && t.ends_with("' is not a valid floating point value."));
}

void Deliver(TWinControl* target, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    TMessage m{msg, wParam, lParam, 0};
    DeliverMessage(target, m);
}

// What a user does to a spin edit: focus, keys, typing, clicks on a digit and the buttons, a
// double click and the wheel.
void Exercise(TTavikSpinEdit& edit) {
    if (!edit.CanFocus()) return;
    edit.SetFocus();
    for (uint16_t key :
         {uint16_t(VK_UP), uint16_t(VK_LEFT), uint16_t(VK_LEFT), uint16_t(VK_DOWN), uint16_t(VK_RIGHT)}) {
        Deliver(&edit, WM_KEYDOWN, key, 1);
        Deliver(&edit, WM_KEYUP, key, 1);
    }
    Deliver(&edit, WM_CHAR, '7', 1);
    Deliver(&edit, WM_KEYDOWN, '0', 1 | KF_CTRLDOWN);
    const intptr_t digit = PointToLParam(Probe(edit).TextLeft() + Probe(edit).DigitWidth() / 2,
                                         Probe(edit).TextTop() + Probe(edit).DigitHeight() / 2);
    Deliver(&edit, WM_LBUTTONDOWN, MK_LBUTTON, digit);
    Deliver(&edit, WM_LBUTTONUP, 0, digit);
    Deliver(&edit, WM_LBUTTONDBLCLK, MK_LBUTTON, digit);
    Deliver(&edit, WM_LBUTTONUP, 0, digit);
    for (TTimerSpdBtn* button : {Probe(edit).UpButton(), Probe(edit).DownButton()}) {
        const TRect r = button->BoundsRect();
        const intptr_t middle = PointToLParam((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        Deliver(&edit, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        if (button->RepeatTimer()) RunGuarded([button] { button->RepeatTimer()->Timer(); });
        Deliver(&edit, WM_LBUTTONUP, 0, middle);
    }
    Deliver(&edit, WM_MOUSEWHEEL, uintptr_t(uint16_t(120)) << 16, digit);
}

bool HoldsWindows(const TWinControl& window) {
    for (int i = 0; i < window.ControlCount(); ++i)
        if (dynamic_cast<const TWinControl*>(window.Controls(i))) return true;
    return false;
}

void CheckSpinEdits(const TForm& form, const char* when) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* edit = dynamic_cast<TTavikSpinEdit*>(form.Components(i))) {
            const std::string broken = BrokenInvariant(*edit);
            FUZZ_CHECK(broken.empty(), std::string(when) + ": " + broken);
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static TStillTimers timers;
    SetTimerService(&timers);
    Application->Initialize();
    Application->ExceptionPresenter = [](const std::string&, const std::string& text) { Reports().push_back(text); };
    // The toolkit stays up to the end: it cannot be stopped from an exit handler, and libFuzzer
    // ends with exit().
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TFormObject tree;
    try {
        tree = ParseTextForm(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EReadError&) {
        return 0;  // the text form fuzzer holds the parser to its messages
    }
    tree.ClassName = "TFuzzForm";
    Reports().clear();
    auto* form = new TFuzzForm(Application);
    try {
        TReader(*form).ReadRootComponent(tree);
    } catch (const EReadError& e) {
        FUZZ_CHECK(!e.Message.empty(), "an EReadError says what is wrong");
        delete form;
        Application->ProcessMessages();
        return 0;
    } catch (const std::exception& e) {
        FuzzFailure(std::string("reading raised ") + e.what());
    }
    // Before the windows exist the layout has not run yet: the spin edits are held to their
    // invariants once shown.
    RunGuarded([form] {
        form->HandleNeeded();
        form->Show();
    });
    Application->ProcessMessages();
    CheckSpinEdits(*form, "once shown");
    for (int i = 0; i < form->ComponentCount(); ++i)
        if (auto* edit = dynamic_cast<TTavikSpinEdit*>(form->Components(i))) {
            Exercise(*edit);
            const std::string broken = BrokenInvariant(*edit);
            FUZZ_CHECK(broken.empty(), "after input: " + broken);
            // A spin edit that holds windows draws its digits over the frames that its paint
            // cycle draws for them, as on the original platform: only the others are compared.
            if (HoldsWindows(*edit)) continue;
            const std::string stale = StalePixels(*edit);
            FUZZ_CHECK(stale.empty(), "after input: " + stale);
        }
    for (const std::string& report : Reports()) FUZZ_CHECK(DocumentedReport(report), "reported \"" + report + "\"");
    delete form;
    Application->ProcessMessages();
    return 0;
}
