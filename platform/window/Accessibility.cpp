#include "Accessibility.h"

#include "Backend.h"
#include "TWinControl.h"

bool TWinControl::DescribeAccessible(TAccessibleDescription&) const { return false; }

bool TWinControl::HasAccessibleDescription() const { return false; }

bool TWinControl::SetAccessibleValue(double) { return false; }

bool TWinControl::StepAccessible(bool) { return false; }

bool TWinControl::SetAccessibleCaret(int) { return false; }

void NotifyAccessible(const TWinControl& control, TAccessibleChange change) {
    if (control.HandleAllocated() && BackendInstalled()) Backend().AccessibleChanged(control, change);
}

std::string CaptionAbove(const TControl& control) {
    const TWinControl* parent = control.Parent();
    if (!parent) return {};
    const TControl* nearest = nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        const TControl* label = parent->Controls(i);
        if (!label->IsCaption() || !label->Visible() || label->Caption().empty()) continue;
        const bool above = label->Top() + label->Height() <= control.Top();
        const bool overlaps =
            label->Left() < control.Left() + control.Width() && control.Left() < label->Left() + label->Width();
        if (above && overlaps && (!nearest || label->Top() + label->Height() > nearest->Top() + nearest->Height()))
            nearest = label;
    }
    return nearest ? nearest->Caption() : std::string();
}
