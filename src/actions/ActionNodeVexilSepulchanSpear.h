#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The spear guard's thrust.
class ActionNodeVexilSepulchanSpear : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSepulchanSpear();
};

} // namespace Cindral::Dungeon::Actions
