// Our spin edit in a cell of the control grid (ControlGrid.h).
#pragma once

class TForm;
class TTavikSpinEdit;

// Adds a spin edit to the form as the form reader creates one from the demo's stream: owned and
// parented by the form, its properties set while loading, then loaded. Its window is made with
// the form's, or by HandleNeeded once the form's exists.
TTavikSpinEdit* AddGridSpinEdit(TForm& form, int index);
