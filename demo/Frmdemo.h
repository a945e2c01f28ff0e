// The demo window: six spin edits in different configurations, a caption above each and a memo
// that explains the keyboard and mouse handling. Everything comes from its form stream.
#pragma once

#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TTavikSpinEdit.h"

class TDemoForm : public TForm {
    TAVIK_CLASS(TDemoForm)
public:
    explicit TDemoForm(TComponent* AOwner);

    TTavikSpinEdit* TavikSpinEdit1 = nullptr;
    TLabel* Label1 = nullptr;
    TTavikSpinEdit* TavikSpinEdit2 = nullptr;
    TLabel* Label2 = nullptr;
    TTavikSpinEdit* TavikSpinEdit3 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TTavikSpinEdit* TavikSpinEdit4 = nullptr;
    TTavikSpinEdit* TavikSpinEdit5 = nullptr;
    TLabel* Label5 = nullptr;
    TTavikSpinEdit* TavikSpinEdit6 = nullptr;
    TLabel* Label6 = nullptr;
    TMemo* Memo1 = nullptr;

    // A double click on the free surface: asks the first spin edit for an invalid separator,
    // so that the user sees the control's error report.
    void FormDblClick(TObject* Sender);
};

extern TDemoForm* DemoForm;
