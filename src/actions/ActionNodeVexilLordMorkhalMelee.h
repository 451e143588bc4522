#pragma once

#include "actions/ActionINodeAttackAreaMelee.h"

namespace Cindral::Dungeon::Actions {

// The first lord's sweep: silent, its area effect a moment late, and an electric crack on each
// target it lands on.
class ActionNodeVexilLordMorkhalMelee : public ActionINodeAttackAreaMelee {
public:
    ActionNodeVexilLordMorkhalMelee();
};

} // namespace Cindral::Dungeon::Actions
