#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include "ui/battle/HUDGamepadCursor.h"

namespace Cindral::Contexts {

// Asks the mission's camera task for the gamepad cursor while its context is active.
class GameContextBehaviourCameraShowGamepadCursor : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    using STATE = Dungeon::UI::HUDGamepadCursor::STATE;
    STATE state;

    explicit GameContextBehaviourCameraShowGamepadCursor(STATE state) : state(state) {}

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;
};

} // namespace Cindral::Contexts
