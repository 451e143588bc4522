#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The battle robot's crushing blow: its own impact at the target's centre and a hard shake, hit or
// miss.
class ActionNodeUlmarothRobotAttackCrushingBlow : public ActionINodeAttackMelee {
public:
    ActionNodeUlmarothRobotAttackCrushingBlow();
};

} // namespace Cindral::Dungeon::Actions
