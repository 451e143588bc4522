#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include <algorithm>
#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Contexts {

// Moves the master bus to a fixed volume in 1.5 s while its context is active, and back to
// the player's setting in 2 s after. One tween for the whole class: each start stops the last.
class GameContextBehaviourFmodSetTempMasterVolume : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    float value; // 0..1

    explicit GameContextBehaviourFmodSetTempMasterVolume(float value) : value(std::clamp(value, 0.0f, 1.0f)) {}

    // The class's running tween (none or over when idle).
    static std::shared_ptr<Brasswick::Engine::Tween>& TwnVolume() { return twnVolume; }

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;

private:
    static inline std::shared_ptr<Brasswick::Engine::Tween> twnVolume;
};

} // namespace Cindral::Contexts
