#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The commander's manipulator arm: a hit or a missed sound always, no shake.
class ActionNodeForgewrightTendrachCombat : public ActionINodeAttackMelee {
public:
    ActionNodeForgewrightTendrachCombat();
};

} // namespace Cindral::Dungeon::Actions
