#pragma once

#include "framework/GameSystems/Contexts/GameContextBehaviour.h"
#include "ui/input/ControllerManager.h"

namespace Cindral::Contexts {

// A hub shoulder-button shortcut to the squad screen while its context is active.
class GameContextBehaviourGoToStarholdCohort : public Brasswick::GameSystems::Contexts::GameContextBehaviour {
public:
    using INDEX = Brasswick::GameSystems::Contexts::GameContextIndex;
    using CONTROLLER_MAPPING = Dungeon::UI::ControllerManager::CONTROLLER_MAPPING;

    CONTROLLER_MAPPING mapping;

    explicit GameContextBehaviourGoToStarholdCohort(CONTROLLER_MAPPING mapping) : mapping(mapping) {}
    // The event is static: a behaviour going away must not stay subscribed.
    ~GameContextBehaviourGoToStarholdCohort() override;

    void Enable(INDEX slot) override;
    void Disable(INDEX slot) override;
    void RemoveLayer() override;

private:
    void OnGamepadButtonDown(CONTROLLER_MAPPING pressed);
};

} // namespace Cindral::Contexts
