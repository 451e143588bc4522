#pragma once

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Brasswick::Utils {

// The text dump of the loaded scenes behind the "Hierarchy" report file. Flags read "True" or
// "False"; positions "(x, y, z)" in world space with the shortest round-trip numbers; a
// component shows its C++ type name and, as its data, "<object name> (<type name>)".
class EngineDebug {
public:
    static std::string GetHierarchy();
    static std::string GetGameObjectHierarchy(const Engine::GameObject* object, int level);
};

} // namespace Brasswick::Utils
