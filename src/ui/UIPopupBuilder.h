#pragma once

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class GameObject;
class Transform;
}

namespace Cindral::Dungeon::UI {

// The object both popups are built on: named, under `parent` in its local space, with a rect,
// a layout group of the given direction that sizes its items without stretching them, and a
// fitter to the preferred size; placed at the world point with scale 1.
Brasswick::Engine::GameObject& BuildPopupObject(Brasswick::Engine::Transform& parent, glm::vec3 worldPosition,
                                                const char* name, bool vertical);

} // namespace Cindral::Dungeon::UI
