#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"

namespace Cindral::Contexts {

// Gives the gamepad focus to the first valid selectable whenever its context becomes active.
class GameContextBehaviourSelectFirstSelectable : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;
};

} // namespace Cindral::Contexts
