#pragma once

#include <string_view>

namespace Brasswick::Engine {

class GameObject;

// How UI content names other objects: "Root/Child/Leaf" from a root of the context object's
// scene (inactive objects count). Null when nothing is there.
class UIObjectPath {
public:
    static GameObject* Find(const GameObject& context, std::string_view path);
};

} // namespace Brasswick::Engine
