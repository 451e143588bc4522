#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include <algorithm>
#include <memory>

namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Contexts {

// Moves the music bus down by a share of the setting in 1.5 s while its context is active, and back to
// the player's setting in 2 s after. One tween for the whole class: each start stops the last.
class GameContextBehaviourFmodUpdateMusicVolume : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    float percent; // 0..1

    explicit GameContextBehaviourFmodUpdateMusicVolume(float percent) : percent(std::clamp(percent, 0.0f, 1.0f)) {}

    // The class's running tween (none or over when idle).
    static std::shared_ptr<Brasswick::Engine::Tween>& TwnVolume() { return twnVolume; }

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;

private:
    static inline std::shared_ptr<Brasswick::Engine::Tween> twnVolume;
};

} // namespace Cindral::Contexts
