#pragma once

#include "ui/contexts/HubShortcutBehaviour.h"

namespace Cindral::Contexts {

// A hub shoulder-button shortcut to the mission screen while its context is active.
class GameContextBehaviourGoToStarholdMission : public HubShortcutBehaviour {
public:
    explicit GameContextBehaviourGoToStarholdMission(CONTROLLER_MAPPING mapping);
};

} // namespace Cindral::Contexts
