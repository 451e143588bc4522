#pragma once

#include "ui/hud/HUDElement.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

// The opportunity-attack mark over a unit that would strike a unit leaving its reach. While shown
// it pulses without end between its base scale and the base scale plus 0.5, 0.4 s each way.
class HUDOpportunity : public HUDElement {
public:
    static constexpr float PULSE_GROWTH = 0.5f;
    static constexpr float PULSE_SECONDS = 0.4f;

    // Takes the authored scale as the base, then hides.
    void Initialize() override;
    void Show();
    // Stops the pulse, puts the base scale back and hides.
    void Hide() override;

    const glm::vec3& GetBaseScale() const { return baseScale; }

protected:
    void OnDestroy() override;

private:
    glm::vec3 baseScale{1.0f};
    bool initialized = false;
};

} // namespace Cindral::Dungeon::UI
