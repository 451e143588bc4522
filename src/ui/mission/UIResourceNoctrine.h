#pragma once

#include "platform/scene/Component.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

// The meta bar's currency counter: the amount gathered in the mission.
class UIResourceNoctrine : public Brasswick::Engine::Component, public IUIElement {
public:
    // A gain shown at a place of the screen.
    struct Gain {
        glm::vec3 viewportPosition{0.0f};
        int number = 0;
        bool showVfx = false;
    };

    void Initialize() override {}
    // The amount the counter starts from.
    void Initialize(int number) { quantity = number; }
    void Hide() override {}
    // Adds the number, gained at the viewport position of the main camera (0..1 on x and y).
    void Add(glm::vec3 viewportPosition, int number, bool showVfx);

    int Quantity() const { return quantity; }
    const Gain& LastGain() const { return lastGain; }

private:
    int quantity = 0;
    Gain lastGain;
};

} // namespace Cindral::Dungeon::UI
