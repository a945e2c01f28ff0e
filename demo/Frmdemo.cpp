/*
 * Ties the demo form's members to their names and fills the form when it is constructed. The class
 * information pairs each name with a member pointer, and the constructor then has the form read
 * its resource. FormDblClick is registered under its name as well.
 */
#include "Frmdemo.h"

TDemoForm* DemoForm = nullptr;

const TClassInfo& TDemoForm::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TDemoForm>("TDemoForm", &TForm::StaticClassInfo(), [](auto& c) {
        c.Field("TavikSpinEdit1", &TDemoForm::TavikSpinEdit1);
        c.Field("Label1", &TDemoForm::Label1);
        c.Field("TavikSpinEdit2", &TDemoForm::TavikSpinEdit2);
        c.Field("Label2", &TDemoForm::Label2);
        c.Field("TavikSpinEdit3", &TDemoForm::TavikSpinEdit3);
        c.Field("Label3", &TDemoForm::Label3);
        c.Field("Label4", &TDemoForm::Label4);
        c.Field("TavikSpinEdit4", &TDemoForm::TavikSpinEdit4);
        c.Field("TavikSpinEdit5", &TDemoForm::TavikSpinEdit5);
        c.Field("Label5", &TDemoForm::Label5);
        c.Field("TavikSpinEdit6", &TDemoForm::TavikSpinEdit6);
        c.Field("Label6", &TDemoForm::Label6);
        c.Field("Memo1", &TDemoForm::Memo1);
        c.Method("FormDblClick", &TDemoForm::FormDblClick);
    });
    return info;
}

// Member initialisers run before this body, so reading here cannot have its results overwritten by
// the null defaults.
TDemoForm::TDemoForm(TComponent* AOwner) : TForm(AOwner) { ReadFormResource(); }

void TDemoForm::FormDblClick(TObject*) {
    // The control refuses a digit; the error goes to the application's report.
    if (TavikSpinEdit1) TavikSpinEdit1->SetThousandSeparator('0');
}
