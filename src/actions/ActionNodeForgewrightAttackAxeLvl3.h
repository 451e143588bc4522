#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The commander's axe, third grade.
class ActionNodeForgewrightAttackAxeLvl3 : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightAttackAxeLvl3();
};

} // namespace Cindral::Dungeon::Actions
