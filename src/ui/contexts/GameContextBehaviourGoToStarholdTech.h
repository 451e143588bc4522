#pragma once

#include "ui/contexts/HubShortcutBehaviour.h"

namespace Cindral::Contexts {

// A hub shoulder-button shortcut to the shop screen while its context is active.
class GameContextBehaviourGoToStarholdTech : public HubShortcutBehaviour {
public:
    explicit GameContextBehaviourGoToStarholdTech(CONTROLLER_MAPPING mapping);
};

} // namespace Cindral::Contexts
