/*
 * Finds a control's caption by position alone: it scans the siblings for the visible, non-empty
 * caption whose bottom edge lies closest above.
 */
#include "Accessibility.h"

#include "TWinControl.h"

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
        // The strict comparison keeps the earlier of two labels with equal bottoms; for Top 50, a
        // bottom of 40 beats 25.
        if (above && overlaps && (!nearest || label->Top() + label->Height() > nearest->Top() + nearest->Height()))
            nearest = label;
    }
    return nearest ? nearest->Caption() : std::string();
}
