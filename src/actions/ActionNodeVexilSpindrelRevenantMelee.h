#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The phantom construct's strike.
class ActionNodeVexilSpindrelRevenantMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSpindrelRevenantMelee();
};

} // namespace Cindral::Dungeon::Actions
