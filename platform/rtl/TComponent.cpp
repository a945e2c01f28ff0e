/*
 * Keeps the owner tree and the lifetime of its components. The constructor enters a component in
 * its owner's list; the destructor first marks it dead and destroying, then deletes what it owns,
 * and last has the owner drop it and tell the rest of the tree. Release puts the same destruction
 * off to idle time, with a TLiveGuard to notice an earlier one.
 */
#include "TComponent.h"

#include <algorithm>

#include "Exceptions.h"
#include "IdleWork.h"

const TClassInfo& TObject::StaticClassInfo() {
    static const TClassInfo info = [] {
        TClassInfo i;
        i.Name = "TObject";
        return i;
    }();
    return info;
}

const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TPersistent>("TPersistent", &TObject::StaticClassInfo(), [](auto&) {});
    return info;
}

const TClassInfo& TComponent::StaticClassInfo() {
    static const TClassInfo info = MakeClassInfo<TComponent>("TComponent", &TPersistent::StaticClassInfo(),
                                                             [](auto& c) { c.Integer("Tag", &TComponent::SetTag); });
    return info;
}

TLiveGuard::TLiveGuard(const TComponent* component) {
    if (!component) return;
    // Made on demand, so a component that is never guarded allocates nothing; later guards share
    // the same token.
    if (!component->FLife) component->FLife = std::make_shared<const bool>(true);
    FLife = component->FLife;
}

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Goes first, so that guards already read as dead while the owned components are being
    // destroyed.
    FLife.reset();
    Destroying();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Release() {
    if (FReleasePosted) return;
    const TLiveGuard life(this);
    // The guard holds only a weak reference, so if the component is destroyed before the loop is
    // idle, the work does nothing instead of deleting twice.
    PostWhenIdle([life, this] {
        if (life.Alive()) delete this;
    });
    // Set only after posting succeeded: if PostWhenIdle throws, Release can be called again.
    FReleasePosted = true;
}

void TComponent::SetName(const std::string& name) {
    if (name == FName) return;
    // Empty names may repeat; others must be unique among the owner's direct components only.
    if (FOwner && !name.empty()) {
        TComponent* other = FOwner->FindComponent(name);
        if (other && other != this) throw EInvalidOperation("A component named " + name + " already exists");
    }
    FName = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (c->FName == name) return c;
    return nullptr;
}

void TComponent::DestroyComponents() {
    // Last created first, as each destructor removes itself from the list.
    while (!FComponents.empty()) delete FComponents.back();
}

void TComponent::SetLoading(bool loading) {
    if (loading)
        FComponentState |= csLoading;
    else
        FComponentState &= ~csLoading;
}

void TComponent::Loaded() { SetLoading(false); }

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::InsertComponent(TComponent* component) {
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it != FComponents.end()) FComponents.erase(it);
    component->FOwner = nullptr;
    // The field the reader bound to it by name goes empty with it, instead of dangling.
    if (!component->FName.empty())
        if (const TFieldInfo* field = ClassInfo().FindField(component->FName)) field->Bind(*this, nullptr);
    // Tell the whole tree, so that no reference to the removed component outlives it.
    const TComponent* top = this;
    while (top->FOwner) top = top->FOwner;
    if (top->IsDestroying()) return;  // the whole tree goes; nobody is left to hold a reference
    std::vector<TComponent*> stack{const_cast<TComponent*>(top)};
    // Children are pushed after their parent's Notification returns, so the walk sees the list as
    // that call left it.
    while (!stack.empty()) {
        TComponent* c = stack.back();
        stack.pop_back();
        if (c != component) c->Notification(component, TOperation::opRemove);
        for (TComponent* child : c->FComponents) stack.push_back(child);
    }
}
