#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// A lord's staff of embers.
class ActionNodeVexilLordAttackStaffOfEmbers : public ActionINodeAttackMelee {
public:
    ActionNodeVexilLordAttackStaffOfEmbers();
};

} // namespace Cindral::Dungeon::Actions
