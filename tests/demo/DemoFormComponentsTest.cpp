// The demo window's stream: thirteen components created in stream order with the window as
// owner and parent, each bound to the field of its name.
#include "DemoFormFixture.h"

namespace {

using DemoFormComponents = ShownDemoForm;

TEST_F(DemoFormComponents, AreBoundToTheirFieldsInStreamOrder) {
    const struct {
        const char* name;
        const char* className;
        TControl* control;
    } expected[] = {
        {"Label1", "TLabel", form->Label1},
        {"Label2", "TLabel", form->Label2},
        {"Label3", "TLabel", form->Label3},
        {"Label4", "TLabel", form->Label4},
        {"Label5", "TLabel", form->Label5},
        {"Label6", "TLabel", form->Label6},
        {"TavikSpinEdit1", "TTavikSpinEdit", form->TavikSpinEdit1},
        {"TavikSpinEdit2", "TTavikSpinEdit", form->TavikSpinEdit2},
        {"TavikSpinEdit3", "TTavikSpinEdit", form->TavikSpinEdit3},
        {"TavikSpinEdit4", "TTavikSpinEdit", form->TavikSpinEdit4},
        {"TavikSpinEdit5", "TTavikSpinEdit", form->TavikSpinEdit5},
        {"TavikSpinEdit6", "TTavikSpinEdit", form->TavikSpinEdit6},
        {"Memo1", "TMemo", form->Memo1},
    };
    EXPECT_EQ(form->Name(), "DemoForm");
    ASSERT_EQ(form->ComponentCount(), int(std::size(expected)));
    for (int i = 0; i < form->ComponentCount(); ++i) {
        const auto& e = expected[i];
        ASSERT_NE(e.control, nullptr) << "field " << e.name << " is bound";
        EXPECT_EQ(form->Components(i), e.control) << e.name << " is component " << i;
        EXPECT_EQ(e.control->Name(), e.name);
        EXPECT_EQ(e.control->ClassName(), e.className) << e.name;
        EXPECT_EQ(e.control->Owner(), form) << e.name;
        EXPECT_EQ(e.control->Parent(), form) << e.name;
        EXPECT_FALSE(e.control->IsLoading()) << e.name;
    }
    EXPECT_EQ(form->ControlCount(), 13);
}

// A component destroyed while its window lives leaves its field empty instead of dangling; the
// window's double click, which reaches the first spin edit through its field, then does nothing.
TEST_F(DemoFormComponents, ADestroyedComponentLeavesItsFieldEmpty) {
    delete form->TavikSpinEdit1;
    delete form->Memo1;
    EXPECT_EQ(form->TavikSpinEdit1, nullptr);
    EXPECT_EQ(form->Memo1, nullptr);
    EXPECT_NE(form->TavikSpinEdit2, nullptr) << "the other fields stay";
    form->FormDblClick(form);
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
