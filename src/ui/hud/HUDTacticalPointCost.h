#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/util/Color.h"
#include "ui/hud/HUDElement.h"
#include "ui/hud/HUDScreenMark.h"

#include <glm/vec3.hpp>

namespace Brasswick::Engine {
class Camera;
class Label;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

class UIHud;

// The cognition cost of a previewed move or skill on the battlefield, a signed number in a
// colour, drawn on screen where the camera sees a world position of the board (the world HUD
// holds two: the hovered and the selected cell). Content field "label": the template of the
// screen number (its first label shows it), anchored on first show. Without a camera there is
// no view to draw the number in: only the stored values change.
class HUDTacticalPointCost : public HUDElement {
public:
    void Show(glm::vec3 position, Brasswick::Engine::Camera* camera, int cost, Brasswick::Engine::Color color);
    void Hide() override;

    int GetCost() const { return cost; }
    const Brasswick::Engine::Color& GetColor() const { return color; }
    // The screen anchor of the number and its label, or null before the first shown number.
    UIHud* GetAnchor() const { return screen.Get(); }
    Brasswick::Engine::Label* GetLabel() const { return label.Get(); }

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    HUDScreenMark screen;
    int cost = 0;
    Brasswick::Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Label> label;
    bool labelWarned = false;
};

} // namespace Cindral::Dungeon::UI
