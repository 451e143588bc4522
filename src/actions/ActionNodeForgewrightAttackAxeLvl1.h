#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The commander's axe, first grade.
class ActionNodeForgewrightAttackAxeLvl1 : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightAttackAxeLvl1();
};

} // namespace Cindral::Dungeon::Actions
