#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The sword-and-shield guard's blow.
class ActionNodeVexilSepulchanShield : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSepulchanShield();
};

} // namespace Cindral::Dungeon::Actions
