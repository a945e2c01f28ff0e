/*
 * Turns a parsed form tree into live components in two passes. The first walks the tree depth
 * first: ReadChild creates, names, parents and binds a component, then ReadProperties writes its
 * plain values, while whole-object values are put aside in FDeferred. The second writes those
 * references once every component exists. FLoaded records each component from its creation, so
 * that loading can be ended for all of them on success or failure.
 */
#include "TReader.h"

#include "Exceptions.h"
#include "Resources.h"
#include "StandardClasses.h"
#include "TWinControl.h"

// Meant for one tree per reader: FLoaded and FDeferred are not emptied afterwards.
void TReader::ReadRootComponent(const TFormObject& tree) {
    RegisterStandardClasses();
    if (tree.ClassName != FRoot.ClassName())
        throw EReadError("The stream describes a " + tree.ClassName + ", not a " + std::string(FRoot.ClassName()));
    FRoot.SetLoading(true);
    FLoaded.push_back(&FRoot);
    try {
        if (!tree.Name.empty()) FRoot.SetName(tree.Name);
        ReadProperties(FRoot, tree);
        // Null when the root is not a window; other components can still be read into it, but a
        // control among its direct children raises in ReadChild.
        auto container = dynamic_cast<TWinControl*>(&FRoot);
        for (const TFormObject& child : tree.Children) ReadChild(child, container);
        for (TDeferred& d : FDeferred) {
            try {
                d.Property->Write(*d.Target, d.Value, TReadContext{&FRoot, d.Component});
            } catch (const Exception& e) {
                throw EReadError("Error reading " + d.Component->Name() + "." + d.Name + ": " + e.Message);
            }
        }
    } catch (...) {
        // What was read stays, owned by the root; none of it may stay half loaded.
        for (TComponent* c : FLoaded) c->SetLoading(false);
        throw;
    }
    // Runs in creation order: the root first, and a container before its children.
    for (TComponent* c : FLoaded) c->Loaded();
}

const TClassInfo& TReader::ChildClass(const TFormObject& node) const {
    const TFieldInfo* field = FRoot.ClassInfo().FindField(node.Name);
    // The field's own class is taken when the names match, so a class known only through the field
    // needs no registration. Otherwise the name is looked up, and the result must descend from the
    // field's class, because Bind will store the component in that field.
    const TClassInfo* named = field && field->Class->Name == node.ClassName ? field->Class : FindClass(node.ClassName);
    if (!named || !named->Create) throw EReadError("Class " + node.ClassName + " not found");
    if (field && !named->InheritsFrom(*field->Class))
        throw EReadError("Field " + node.Name + " is a " + std::string(field->Class->Name) + ", not a " +
                         node.ClassName);
    return *named;
}

void TReader::ReadChild(const TFormObject& node, TWinControl* parent) {
    const TClassInfo* cls = nullptr;
    try {
        cls = &ChildClass(node);
    } catch (const Exception& e) {
        throw EReadError("Error reading " + node.Name + ": " + e.Message);
    }
    // The root owns the component from here on, so a failure further down leaves it with an owner.
    // It enters FLoaded before anything else can raise, which lets ReadRootComponent end its
    // loading state.
    TComponent* component = cls->Create(&FRoot);
    component->SetLoading(true);
    FLoaded.push_back(component);
    try {
        component->SetName(node.Name);
    } catch (const Exception& e) {
        // Uses the stream's name, as the component may not have taken it.
        throw EReadError("Error reading " + node.Name + ": " + e.Message);
    }
    auto control = dynamic_cast<TControl*>(component);
    if (control) {
        if (!parent) throw EReadError("Control " + node.Name + " has no parent window");
        control->SetParent(parent);
    }
    if (const TFieldInfo* field = FRoot.ClassInfo().FindField(node.Name)) field->Bind(FRoot, component);
    ReadProperties(*component, node);
    if (!node.Children.empty()) {
        auto container = dynamic_cast<TWinControl*>(component);
        if (!container) throw EReadError(node.Name + " cannot hold other components");
        // Nesting changes only the parent; the owner is still the root at every depth.
        for (const TFormObject& child : node.Children) ReadChild(child, container);
    }
}

void TReader::ReadProperties(TComponent& component, const TFormObject& node) {
    for (const TFormProperty& property : node.Properties) {
        try {
            SetProperty(component, property);
        } catch (const Exception& e) {
            // A component without a name is reported under the name in the stream.
            const std::string& name = component.Name().empty() ? node.Name : component.Name();
            throw EReadError("Error reading " + name + "." + property.Name + ": " + e.Message);
        }
    }
}

// Walks a dotted path one object at a time. For "Font.Color" the first round moves target to the
// font and leaves "Color", which the second round writes there. The component stays the same
// throughout, so the read context and error messages refer to it and not to the inner object.
void TReader::SetProperty(TComponent& component, const TFormProperty& property) {
    TPersistent* target = &component;
    std::string_view path = property.Name;
    while (true) {
        const size_t dot = path.find('.');
        // Without a dot, the length is npos and the segment is all that remains.
        const std::string_view segment = path.substr(0, dot);
        const TPropInfo* info = target->ClassInfo().FindProperty(segment);
        if (!info) throw EReadError("Property " + std::string(segment) + " does not exist");
        if (dot == std::string_view::npos) {
            if (!info->Write) throw EReadError("Property " + std::string(segment) + " cannot be set this way");
            if (info->Kind == TPropKind::Object) {
                // A reference may name a component further down the stream.
                FDeferred.push_back(TDeferred{target, info, property.Value, &component, property.Name});
                return;
            }
            info->Write(*target, property.Value, TReadContext{&FRoot, &component});
            return;
        }
        if (info->Kind != TPropKind::Object || !info->Object)
            throw EReadError("Property " + std::string(segment) + " has no properties of its own");
        target = info->Object(*target);
        path = path.substr(dot + 1);
    }
}

void ReadComponentStream(TComponent& root, std::string_view stream) {
    // A temporary reader gives each stream fresh lists.
    TReader(root).ReadRootComponent(ReadBinaryForm(stream));
}

void ReadComponentResource(TComponent& root, std::string_view resourceName) {
    const TResource* resource = FindResource(resourceName, TResourceType::RCData);
    if (!resource) throw EReadError("Resource " + std::string(resourceName) + " not found");
    ReadComponentStream(root, std::string_view(reinterpret_cast<const char*>(resource->Data), resource->Size));
}
