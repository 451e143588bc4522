#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The fourth lord's blow.
class ActionNodeVexilLordAshbaradMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilLordAshbaradMelee();
};

} // namespace Cindral::Dungeon::Actions
