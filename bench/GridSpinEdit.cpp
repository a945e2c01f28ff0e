/*
 * Creates a spin edit in the cell for its index, with the property calls bracketed by SetLoading
 * and Loaded.
 */
#include "GridSpinEdit.h"

#include "ControlGrid.h"
#include "TForm.h"
#include "TTavikSpinEdit.h"

TTavikSpinEdit* AddGridSpinEdit(TForm& form, int index) {
    auto* edit = new TTavikSpinEdit(&form);
    edit->SetLoading(true);
    edit->SetParent(&form);
    // Coordinates are 16 bits wide: row 1260, at top 32760, is the last that fits, so the index
    // may go up to 31524.
    edit->SetBounds(int16_t(GridCellLeft(index)), int16_t(GridCellTop(index)), GridControlWidth, GridControlHeight);
    edit->SetDecimals(8);
    edit->SetIncrement(0.001);
    edit->SetMaxValue(10000);
    edit->SetMinValue(-10000);
    edit->SetThousandSeparator(',');
    edit->SetCtl3D(false);
    edit->SetParentCtl3D(false);
    edit->SetTabOrder(int16_t(index));
    edit->SetTabStop(true);
    edit->Loaded();
    return edit;
}
