#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The Othrin axe, third grade.
class ActionNodeForgewrightAttackAxeOthrinLvl3 : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightAttackAxeOthrinLvl3();
};

} // namespace Cindral::Dungeon::Actions
