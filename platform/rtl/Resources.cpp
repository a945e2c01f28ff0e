// The registry of embedded resources. Generated sources register into it from static
// initializers, so it lives in a function-local static that exists before its first use.
#include "Resources.h"

#include <map>
#include <string>
#include <utility>

namespace {

using ResourceKey = std::pair<TResourceType, std::string>;

std::string UpperCaseAscii(std::string_view name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

// std::map keeps its nodes in place, so a pointer that FindResource returned stays valid.
std::map<ResourceKey, TResource>& Registry() {
    static std::map<ResourceKey, TResource> registry;
    return registry;
}

}  // namespace

void RegisterResource(std::string_view name, TResourceType type, const unsigned char* data, std::size_t size) {
    Registry()[ResourceKey(type, UpperCaseAscii(name))] = TResource{data, size};
}

const TResource* FindResource(std::string_view name, TResourceType type) {
    const auto& registry = Registry();
    const auto found = registry.find(ResourceKey(type, UpperCaseAscii(name)));
    return found == registry.end() ? nullptr : &found->second;
}
