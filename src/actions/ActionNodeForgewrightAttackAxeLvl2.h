#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The commander's axe, second grade.
class ActionNodeForgewrightAttackAxeLvl2 : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightAttackAxeLvl2();
};

} // namespace Cindral::Dungeon::Actions
