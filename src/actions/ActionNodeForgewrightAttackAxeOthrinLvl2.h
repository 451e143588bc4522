#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The Othrin axe, second grade.
class ActionNodeForgewrightAttackAxeOthrinLvl2 : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightAttackAxeOthrinLvl2();
};

} // namespace Cindral::Dungeon::Actions
