#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The mote-caster sentinel's blow.
class ActionNodeVexilSentinelMoteCasterMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilSentinelMoteCasterMelee();
};

} // namespace Cindral::Dungeon::Actions
