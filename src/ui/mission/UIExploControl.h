#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Ease.h"
#include "ui/mission/IUIElement.h"

#include <glm/vec2.hpp>

namespace Cindral::Dungeon::UI {

// The exploration control bar at the bottom of the mission screen (party, canticle and
// initiative widgets). It slides up to 0 or down to -128 at 450 units per second, in-out sine,
// each slide killing the one running. A registered mission screen, found through
// UIManager::GetUI.
class UIExploControl : public Brasswick::Engine::Component, public IUIElement {
public:
    static constexpr float speedY = 450.0f;
    static constexpr Brasswick::Engine::Ease ease = Brasswick::Engine::Ease::InOutSine;
    static constexpr float kHiddenY = -128.0f;

    void Initialize() override {}
    // Slides down; the bar stays active.
    void Hide() override;
    void Show();
    // Shows the bar, and hides it `duration` seconds later whatever happens meanwhile.
    void ShowSequence(float duration);

private:
    void SlideTo(glm::vec2 position);
};

} // namespace Cindral::Dungeon::UI
