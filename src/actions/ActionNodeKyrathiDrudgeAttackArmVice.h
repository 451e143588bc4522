#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The sect servant's arm vice: a hit or a missed sound always, its impact on a landed hit, no
// shake.
class ActionNodeKyrathiDrudgeAttackArmVice : public ActionINodeAttackMelee {
public:
    ActionNodeKyrathiDrudgeAttackArmVice();
};

} // namespace Cindral::Dungeon::Actions
