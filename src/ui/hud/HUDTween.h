#pragma once

#include <glm/vec3.hpp>

#include <memory>

namespace Brasswick::Engine {
class GameObject;
class Tween;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// Tweens of world HUD objects that hold their object weakly: once the object is gone the tween
// writes nothing. Targeted at the object's transform, so killing by that target stops them.
class HUDTween {
public:
    static std::shared_ptr<Brasswick::Engine::Tween> Scale(Brasswick::Engine::GameObject& object, glm::vec3 end, float seconds);
};

} // namespace Cindral::Dungeon::UI
