#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The bodyguard champion's blow.
class ActionNodeVexilHelmrikMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilHelmrikMelee();
};

} // namespace Cindral::Dungeon::Actions
