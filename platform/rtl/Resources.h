// Named resources embedded in the program (form streams, bitmaps). The build turns files into
// C++ sources that register them at start-up; the program finds them by name.
#pragma once

#include <cstddef>
#include <string_view>

enum class TResourceType { RCData, Bitmap };

struct TResource {
    const unsigned char* Data = nullptr;
    std::size_t Size = 0;
};

// Registers a resource; later registrations of the same name and type replace earlier ones. The
// bytes are not copied: they must live as long as the program (the generated arrays do).
void RegisterResource(std::string_view name, TResourceType type, const unsigned char* data, std::size_t size);

// The resource of that name (ASCII letters compared without regard to case) and type, or
// nullptr. The pointer stays valid, and sees a later replacement.
const TResource* FindResource(std::string_view name, TResourceType type);
