#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"

namespace Cindral::Contexts {

// Gives the exploration event dialog's first choice the gamepad focus when nothing has it.
class GameContextBehaviourEventPickFirstOption : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;
};

} // namespace Cindral::Contexts
