#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The cutting-beam construct's blade.
class ActionNodeVexilSpindrelScythidMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSpindrelScythidMelee();
};

} // namespace Cindral::Dungeon::Actions
