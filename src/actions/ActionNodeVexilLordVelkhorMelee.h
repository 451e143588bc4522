#pragma once

#include "actions/ActionINodeAttackAreaMelee.h"

namespace Cindral::Dungeon::Actions {

// The overlord's sweep: its own sound and area effect, every target struck at once.
class ActionNodeVexilLordVelkhorMelee : public ActionINodeAttackAreaMelee {
public:
    ActionNodeVexilLordVelkhorMelee();
};

} // namespace Cindral::Dungeon::Actions
