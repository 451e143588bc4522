#pragma once

#include <string>
#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// How the named world objects and shapes of the battle HUD are made: a template copied at the
// origin with no rotation, then put under the 3D view's dynamic objects keeping its world pose,
// or, with `templatePose`, at local position zero with the template's own local rotation and
// scale.
class HUDWorldObjects {
public:
    // The copy, or null with a warning that names the owner, the id and the reason (no
    // template, or one that cannot be made). Without a 3D view the copy stays a scene root.
    static Brasswick::Engine::GameObject* Create(std::string_view owner, const std::string& id, const std::string& prefab,
                                                 bool templatePose = false);
    // The 3D view's dynamic objects, or null.
    static Brasswick::Engine::GameObject* DynamicObjects();
};

} // namespace Cindral::Dungeon::UI
