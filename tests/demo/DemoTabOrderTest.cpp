// Tab moves the focus through the six spin edits and then the memo; labels take no focus.
#include "DemoFormFixture.h"
#include "Dispatch.h"
#include "TabOrder.h"

namespace {

using DemoTabOrder = ShownDemoForm;

void Tab(TWinControl* from, bool backwards = false) {
    TMessage down{WM_KEYDOWN, VK_TAB, backwards ? KF_SHIFTDOWN : 0, 0};
    DeliverMessage(from, down);
    ProcessEvents();
}

TEST_F(DemoTabOrder, RunsThroughTheSpinEditsThenTheMemo) {
    TWinControl* const order[] = {form->TavikSpinEdit1, form->TavikSpinEdit2, form->TavikSpinEdit3,
                                  form->TavikSpinEdit4, form->TavikSpinEdit5, form->TavikSpinEdit6,
                                  form->Memo1};
    std::vector<TWinControl*> list;
    GetTabOrderList(*form, list);
    // The spin buttons and labels have no window: only the seven are in the list.
    EXPECT_EQ(list, std::vector<TWinControl*>(std::begin(order), std::end(order)));

    ASSERT_TRUE(order[0]->Focused()) << "the first in tab order has the focus when the window opens";
    for (size_t i = 0; i < std::size(order); ++i) {
        TWinControl* next = order[(i + 1) % std::size(order)];
        Tab(order[i]);
        EXPECT_TRUE(next->Focused()) << "Tab from " << order[i]->Name() << " reaches " << next->Name();
        EXPECT_EQ(form->ActiveControl(), next);
    }
    Tab(order[0], true);
    EXPECT_TRUE(form->Memo1->Focused()) << "Shift+Tab goes back";
}

}  // namespace
