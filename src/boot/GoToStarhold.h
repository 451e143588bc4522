#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Boot {

// Placed at the end of a sequence that returns to the hub: when enabled, switches to the hub
// behind the loading screen.
class GoToStarhold : public Brasswick::Engine::Component {
protected:
    void OnEnable() override;
};

} // namespace Cindral::Boot
