// One step as a user sees it, on one control: the value steps up by the increment and the new
// pixels are shown on the control's window (a synchronous repaint). The same subjects serve
// the timings and the instruction counts.
#pragma once

#include <memory>
#include <string>
#include <vector>

class IStepSubject {
public:
    virtual ~IStepSubject() = default;
    // Its window active and its control focused: the state a step is taken in.
    virtual void Activate() = 0;
    virtual void Step() = 0;
    // The length of the text the control shows now.
    virtual int TextLength() const = 0;
};

// Subjects by name:
//   ours, peer                   the demo's first configuration (8 decimals, -10000..10000,
//                                separator ","): our control on the real demo form, and a
//                                QDoubleSpinBox configured alike
//   ours-decimals-N, peer-decimals-N   the same range and separator with N decimals, stepping
//                                the units digit
//   ours-padded-E                no limit, two decimals, the active digit E places left of the
//                                units, so the text is padded far left; steps alternate up
//                                and down, between the padded text and the long number
//   spinbox                      our Qt widget, Tavik::SpinBox, configured like "peer"
// Null for an unknown name. The platform must be started.
std::unique_ptr<IStepSubject> MakeStepSubject(const std::string& name);
const std::vector<std::string>& StepSubjectNames();

std::unique_ptr<IStepSubject> MakeOurDemoStep();
std::unique_ptr<IStepSubject> MakeOurStep(int decimals);
std::unique_ptr<IStepSubject> MakeOurPaddedStep(int exponent);
std::unique_ptr<IStepSubject> MakePeerStep(int decimals, double increment);
std::unique_ptr<IStepSubject> MakeSpinBoxStep();
