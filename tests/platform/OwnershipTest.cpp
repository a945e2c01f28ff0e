// The owner tree: what an owner destroys, what a destroyed or removed component leaves behind,
// and names unique among an owner's components.
#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "Dispatch.h"
#include "Exceptions.h"
#include "Probes.h"
#include "RowName.h"
#include "TApplication.h"
#include "TPopupMenu.h"
#include "TestSupport.h"

namespace {

// Keeps a count of its living instances in an int of the test's own: the constructor adds one, the
// destructor takes one off. The count is held by reference, so it must be declared before, and
// outlive, every instance bound to it.
class TCounted : public TComponent {
public:
    explicit TCounted(TComponent* owner, int& alive) : TComponent(owner), alive_(alive) { ++alive_; }
    ~TCounted() override { --alive_; }

private:
    int& alive_;
};

// Neither probe gives a width, so each has the constructor's 40: A spans 0 to 40 and B 50 to 90,
// and they do not overlap.
const char* const TwoProbesForm =
    "object F: TTestForm\n"
    "  object A: TProbeControl\n"
    "    Left = 0\n"
    "  end\n"
    "  object B: TProbeControl\n"
    "    Left = 50\n"
    "  end\n"
    "end\n";

// Hands the key message straight to the control, with no Qt event involved, so only the library's
// own handling of Tab decides where the focus goes.
void PressTab(TWinControl* control) {
    TMessage m{WM_KEYDOWN, VK_TAB, 0, 0};
    DeliverMessage(control, m);
}

// Valid only for a control with a native window of its own, such as the form. A child control's
// Peer() is null, as the test of the form's window shows, and must not be passed here.
QWidget* WidgetOf(const TWinControl* control) { return static_cast<QWidget*>(control->Peer()->NativeHandle()); }

using Ownership = ProbeTest;

TEST_F(Ownership, AnOwnerDestroysTheWholeTreeItOwnsWithItself) {
    int alive = 0;
    auto* root = new TCounted(nullptr, alive);
    auto* inner = new TCounted(root, alive);
    new TCounted(inner, alive);
    new TCounted(root, alive);
    // The root, inner, inner's child and the root's second child make 4. Only the root is deleted
    // below, so reaching 0 needs the destruction to go down two levels.
    ASSERT_EQ(alive, 4);
    delete root;
    EXPECT_EQ(alive, 0);
}

TEST_F(Ownership, AFormDestroysItsControlsAndItsWindow) {
    auto form = ShowTestForm(TwoProbesForm);
    // QPointer turns null when its widget is destroyed, so it can still be asked after the form is
    // gone.
    QPointer<QWidget> formWindow = WidgetOf(form.get());
    ASSERT_TRUE(form->Find<TProbeControl>("A")->HandleAllocated());
    EXPECT_EQ(form->Find<TProbeControl>("A")->Peer(), nullptr) << "a child window is the library's, not the toolkit's";
    EXPECT_TRUE(formWindow->findChildren<QWidget*>().isEmpty());
    form.reset();
    EXPECT_FALSE(formWindow);
}

struct ClearedReference {
    const char* name;
    // Who owns the control that goes: the form, the application or nobody.
    enum Owner { FormOwner, ApplicationOwner, NoOwner } owner;
    bool removeByParentOnly;  // taken off the form instead of destroyed
};
TAVIK_PRINTS_ITS_NAME(ClearedReference)

class ClearedReferences : public ProbeTest, public testing::WithParamInterface<ClearedReference> {};

// The form's active control, the focus bookkeeping, the tab list and the capture all let go of
// a control that leaves; Tab afterwards moves among the controls that are left.
TEST_P(ClearedReferences, TheFormLetsGoOfAFocusedControlThatLeaves) {
    const ClearedReference& row = GetParam();
    auto form = ShowTestForm(TwoProbesForm);
    // The casts give both branches the common type TComponent*, which the conditional operator
    // needs.
    TComponent* owner = row.owner == ClearedReference::FormOwner          ? static_cast<TComponent*>(form.get())
                        : row.owner == ClearedReference::ApplicationOwner ? static_cast<TComponent*>(Application)
                                                                          : nullptr;
    auto* leaving = new TProbeControl(owner);
    leaving->SetLeft(100);
    // The parent is the form in every row, whoever the owner is, so the form has to drop the
    // control through the parent link too, not just through ownership.
    leaving->SetParent(form.get());
    leaving->SetFocus();
    leaving->SetMouseCapture(true);
    ProcessEvents();
    ASSERT_EQ(form->ActiveControl(), leaving);
    ASSERT_TRUE(leaving->Focused());

    if (row.removeByParentOnly)
        leaving->SetParent(nullptr);
    else
        delete leaving;

    EXPECT_EQ(form->ActiveControl(), nullptr);
    if (!row.removeByParentOnly) {
        EXPECT_EQ(GetCaptureControl(), nullptr);
    }
    auto* a = form->Find<TProbeControl>("A");
    auto* b = form->Find<TProbeControl>("B");
    a->SetFocus();
    ProcessEvents();
    PressTab(a);
    EXPECT_TRUE(b->Focused());
    // The second Tab has to wrap from B back to A. A control still in the tab list at this point
    // could take the focus instead.
    PressTab(b);
    EXPECT_TRUE(a->Focused()) << "Tab went somewhere other than the two controls left on the form";
    // Taken off the form and without an owner, the control has nobody else to destroy it.
    if (row.removeByParentOnly) delete leaving;
}

INSTANTIATE_TEST_SUITE_P(
    Ownership, ClearedReferences,
    testing::Values(ClearedReference{"destroyed_control_owned_by_the_form", ClearedReference::FormOwner, false},
                    ClearedReference{"destroyed_control_owned_by_the_application", ClearedReference::ApplicationOwner,
                                     false},
                    ClearedReference{"destroyed_control_without_owner", ClearedReference::NoOwner, false},
                    ClearedReference{"control_taken_off_the_form", ClearedReference::NoOwner, true}),
    RowName());

TEST_F(Ownership, ADestroyedPopupMenuIsClearedFromTheControlsThatUseIt) {
    auto form = ShowTestForm(TwoProbesForm);
    auto* menu = new TPopupMenu(form.get());
    auto* a = form->Find<TProbeControl>("A");
    a->SetPopupMenu(menu);
    // The menu goes before its owner, the form, so the form must also forget it or it would be
    // destroyed twice.
    delete menu;
    EXPECT_EQ(a->PopupMenu(), nullptr);
}

TEST_F(Ownership, ANameIsUniqueAmongTheOwnersComponentsOnly) {
    int alive = 0;
    // The roots live on the stack and destroy the components created under them at the end of the
    // test. They come after the counter because locals are destroyed in reverse order.
    TCounted root(nullptr, alive), otherRoot(nullptr, alive);
    auto* first = new TCounted(&root, alive);
    auto* second = new TCounted(&root, alive);
    auto* elsewhere = new TCounted(&otherRoot, alive);
    first->SetName("Label1");
    EXPECT_THROW(second->SetName("Label1"), EInvalidOperation);
    // A refused name leaves the component as it was, here unnamed, and the lookup below still
    // finds the first one.
    EXPECT_EQ(second->Name(), "");
    EXPECT_NO_THROW(first->SetName("Label1")) << "renaming a component to its own name";
    EXPECT_NO_THROW(elsewhere->SetName("Label1")) << "the same name under another owner";
    EXPECT_EQ(root.FindComponent("Label1"), first);
    EXPECT_NO_THROW(second->SetName("")) << "unnamed components may be many";
}

}  // namespace
