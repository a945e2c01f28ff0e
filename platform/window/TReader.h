// The form reader: builds a form from its stream. Each child is created with the root as owner
// and, for controls, with its container as parent, bound to the root's field of the same name,
// and given its properties in stream order through the published setters. Once all is read,
// references between components are resolved and every component hears Loaded.
#pragma once

#include <string_view>
#include <vector>

#include "FormStream.h"
#include "TComponent.h"

class TWinControl;

class TReader {
public:
    explicit TReader(TComponent& root) : FRoot(root) {}

    // Raises EReadError naming the component and property at fault.
    void ReadRootComponent(const TFormObject& tree);

private:
    struct TDeferred {
        TPersistent* Target;
        const TPropInfo* Property;
        TFormValue Value;
        TComponent* Component;
        std::string Name;
    };

    void ReadChild(const TFormObject& node, TWinControl* parent);
    void ReadProperties(TComponent& component, const TFormObject& node);
    void SetProperty(TComponent& component, const TFormProperty& property);
    const TClassInfo& ChildClass(const TFormObject& node) const;

    TComponent& FRoot;
    std::vector<TComponent*> FLoaded;
    std::vector<TDeferred> FDeferred;
};

// Reads the binary stream of the named RCDATA resource into root.
void ReadComponentResource(TComponent& root, std::string_view resourceName);
// Reads a binary form stream into root.
void ReadComponentStream(TComponent& root, std::string_view stream);
