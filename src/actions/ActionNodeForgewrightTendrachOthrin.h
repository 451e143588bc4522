#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The Othrin manipulator arm: a hit or a missed sound always, no shake.
class ActionNodeForgewrightTendrachOthrin : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightTendrachOthrin();
};

} // namespace Cindral::Dungeon::Actions
