#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The second lord's blow.
class ActionNodeVexilLordSethnarMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilLordSethnarMelee();
};

} // namespace Cindral::Dungeon::Actions
