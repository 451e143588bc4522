#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The warrior's bayonet: the strike and both relays, no sound, impact or shake.
class ActionNodeVexilWarriorAttackBayonet : public ActionINodeAttackMelee {
public:
    ActionNodeVexilWarriorAttackBayonet();
};

} // namespace Cindral::Dungeon::Actions
