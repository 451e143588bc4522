#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The swarm's bite: its hit or dodge sound first, a short pause, then the strike of every
// member with both relays; no impact or shake.
class ActionNodeMitesAttackFeederMandibles : public ActionINodeAttackMelee {
public:
    ActionNodeMitesAttackFeederMandibles();
};

} // namespace Cindral::Dungeon::Actions
