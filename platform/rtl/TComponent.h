// The root of the class hierarchy and the owner tree: a component owns the components created
// with it as owner and destroys them with itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ClassInfo.h"

class TObject {
public:
    virtual ~TObject() = default;
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    std::string_view ClassName() const { return ClassInfo().Name; }
};

// An object with published properties.
class TPersistent : public TObject {
    TAVIK_CLASS(TPersistent)
};

using TComponentState = uint8_t;
inline constexpr TComponentState csLoading = 1;
inline constexpr TComponentState csDestroying = 2;

enum class TOperation { opInsert, opRemove };

class TComponent;

// Tells whether a component still lives. Taken before a call that may run an event handler and
// asked after it: a handler may destroy the very object that fires it. A guard of no component
// tells that it does not live.
class TLiveGuard {
public:
    explicit TLiveGuard(const TComponent* component);
    bool Alive() const { return !FLife.expired(); }

private:
    std::weak_ptr<const bool> FLife;
};

class TComponent : public TPersistent {
    TAVIK_CLASS(TComponent)
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    virtual void SetName(const std::string& name);

    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents[index]; }
    TComponent* FindComponent(std::string_view name) const;
    void DestroyComponents();

    TComponentState ComponentState() const { return FComponentState; }
    bool IsLoading() const { return FComponentState & csLoading; }
    bool IsDestroying() const { return FComponentState & csDestroying; }
    void SetLoading(bool loading);

    // Called once the form reader has set every property of the component.
    virtual void Loaded();

    // Every component of the same owner tree hears of insertions and removals, so that
    // references to a destroyed component can be cleared.
    virtual void Notification(TComponent* component, TOperation operation);

    int32_t Tag = 0;
    void SetTag(int32_t tag) { Tag = tag; }

    // Destroys the component (with what it owns) once the message loop is next idle, after the
    // event being handled: the way for an event handler to destroy the control or form that
    // fired it. Calling it again, or destroying the component before, is safe. Only for a
    // component created with new and held by its owner or by nothing, never by a smart pointer.
    void Release();

protected:
    void Destroying() { FComponentState |= csDestroying; }
    // Owns its components no more, without destroying them: they live on until the process ends.
    void AbandonComponents() { FComponents.clear(); }

private:
    friend class TLiveGuard;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    TComponentState FComponentState = 0;
    bool FReleasePosted = false;
    // Made when the first guard is taken; it goes with the component.
    mutable std::shared_ptr<const bool> FLife;
};
