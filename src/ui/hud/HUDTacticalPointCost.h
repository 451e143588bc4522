#pragma once

#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Dungeon::UI {

// The cognition cost of a previewed move or skill on the battlefield, a signed number in a
// colour, standing at a world position of the board (the world HUD holds two: the hovered and
// the selected cell). Shown and hidden by switching its object on and off.
class HUDTacticalPointCost : public HUDElement {
public:
    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera, int cost, Brasswick::Engine::Color color);
    void Hide() override;

    int GetCost() const { return cost; }
    const Brasswick::Engine::Color& GetColor() const { return color; }

private:
    int cost = 0;
    Brasswick::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Cindral::Dungeon::UI
