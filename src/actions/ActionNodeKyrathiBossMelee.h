#pragma once

#include "actions/ActionINodeAttackAreaMelee.h"

namespace Cindral::Dungeon::Actions {

// The sect boss's axe sweep: its axe sound and area effect, every target struck at once.
class ActionNodeKyrathiBossMelee : public ActionINodeAttackAreaMelee {
public:
    ActionNodeKyrathiBossMelee();
};

} // namespace Cindral::Dungeon::Actions
