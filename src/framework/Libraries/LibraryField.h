#pragma once

#include <string>
#include <string_view>

namespace Brasswick::Libraries {

// One reference slot of a registry: its scene field name and the member that holds it (a
// template path, material name, sprite name or sprite-bank name).
template <class T>
struct LibraryField {
    std::string_view name;
    std::string T::*member;
};

} // namespace Brasswick::Libraries
