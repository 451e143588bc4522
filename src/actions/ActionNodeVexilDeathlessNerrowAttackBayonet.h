#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The deathless warrior's bayonet: the strike and both relays, no sound, impact or shake.
class ActionNodeVexilDeathlessNerrowAttackBayonet : public ActionINodeAttackMelee {
public:
    ActionNodeVexilDeathlessNerrowAttackBayonet();
};

} // namespace Cindral::Dungeon::Actions
