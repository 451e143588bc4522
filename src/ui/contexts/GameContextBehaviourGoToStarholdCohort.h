#pragma once

#include "ui/contexts/HubShortcutBehaviour.h"

namespace Cindral::Contexts {

// A hub shoulder-button shortcut to the squad screen while its context is active.
class GameContextBehaviourGoToStarholdCohort : public HubShortcutBehaviour {
public:
    explicit GameContextBehaviourGoToStarholdCohort(CONTROLLER_MAPPING mapping);
};

} // namespace Cindral::Contexts
