#pragma once

#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Dungeon::UI {

// The mark on a previewed cell warning that moving there draws opportunity attacks (the world
// HUD holds two, like the costs). Shown and hidden by switching its object on and off.
class HUDMoveOpportunity : public HUDElement {
public:
    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera);
    void Hide() override;
};

} // namespace Cindral::Dungeon::UI
