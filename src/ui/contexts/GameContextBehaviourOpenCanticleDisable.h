#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"

namespace Cindral::Contexts {

// Sets the canticle panel's input switch while its context is active, the opposite after.
class GameContextBehaviourOpenCanticleDisable : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    bool disabling;

    explicit GameContextBehaviourOpenCanticleDisable(bool disable) : disabling(disable) {}

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;
};

} // namespace Cindral::Contexts
