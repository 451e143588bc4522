#pragma once

#include "platform/scene/GameObject.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Boot {

// What the boot's and the main menu's components share: their authored references are object
// paths of their own scene ("Canvas/Logo"), and a tap is the primary pointer going down.
class GameInitializeParts {
public:
    // The object at the path, or null with an error naming the component's field.
    static Brasswick::Engine::GameObject* FindObject(const Brasswick::Engine::Component& owner, std::string_view field,
                                                     const std::string& path);
    // Its component T, or null with an error naming the field.
    template <class T>
    static T* Find(const Brasswick::Engine::Component& owner, std::string_view field, const std::string& path)
    {
        Brasswick::Engine::GameObject* object = FindObject(owner, field, path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (object && !found) NoComponent(owner, field, path);
        return found;
    }

    // The primary pointer button (left mouse button, or a first finger) went down this frame.
    static bool TapDown();

private:
    static void NoComponent(const Brasswick::Engine::Component& owner, std::string_view field,
                            const std::string& path);
};

} // namespace Cindral::Boot
