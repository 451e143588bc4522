#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The drudge's arm vice: a hit or a missed sound always, no shake.
class ActionNodeDrudgeAttackArmVice : public ActionINodeAttackMelee {
public:
    ActionNodeDrudgeAttackArmVice();
};

} // namespace Cindral::Dungeon::Actions
