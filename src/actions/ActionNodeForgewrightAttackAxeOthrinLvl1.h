#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The Othrin axe, first grade.
class ActionNodeForgewrightAttackAxeOthrinLvl1 : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightAttackAxeOthrinLvl1();
};

} // namespace Cindral::Dungeon::Actions
