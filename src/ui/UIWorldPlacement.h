#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::UI {

// A UI object's Transform follows its rectangle's anchored position, so these keep both in step.
// Puts the object at the world point (a rectangle's anchored position is read back from it).
void PlaceAtWorldPoint(Brasswick::Engine::GameObject& object, glm::vec3 world);
// Moves the object under `parent`, keeping where it is in the world.
void ReparentKeepingWorld(Brasswick::Engine::GameObject& object, Brasswick::Engine::GameObject& parent);

} // namespace Cindral::Dungeon::UI
