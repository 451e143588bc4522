#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The rod sentinel's blow.
class ActionNodeVexilSentinelThalvernMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSentinelThalvernMelee();
};

} // namespace Cindral::Dungeon::Actions
