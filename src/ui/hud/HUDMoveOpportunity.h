#pragma once

#include "ui/hud/HUDElement.h"
#include "ui/hud/HUDScreenMark.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Camera;
}

namespace Cindral::Dungeon::UI {

class UIHud;

// The warning on a previewed cell that moving there draws opportunity attacks (the world HUD
// holds two, like the costs), drawn on screen where the camera sees the cell. Content field
// "mark": the template of the screen warning, anchored on first show. Without a camera only
// its object is switched.
class HUDMoveOpportunity : public HUDElement {
public:
    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera);
    void Hide() override;

    // The screen anchor of the warning, or null before it was first shown.
    UIHud* GetAnchor() const { return screen.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    HUDScreenMark screen;
};

} // namespace Cindral::Dungeon::UI
