#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Dungeon::UI {

// Drifts its object slightly against the mouse: each frame its local position is the mouse
// (kept on the screen) less the screen's centre, times -0.001. Only the mouse is read.
class UIParallax : public Brasswick::Engine::Component {
public:
    static constexpr float kFactor = -0.001f;

protected:
    void Update() override;
};

} // namespace Cindral::Dungeon::UI
