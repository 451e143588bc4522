#pragma once

#include "platform/scene/Component.h"

namespace Cindral::Boot {

// Writes the game's version (GameConfig::VERSION) into the label of its object.
class GameVersionLabel : public Brasswick::Engine::Component {
protected:
    void Awake() override;
};

} // namespace Cindral::Boot
