#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The ranger's surge sword.
class ActionNodeHalvanniRangerAttackSurgeSword : public ActionINodeAttackMelee {
public:
    ActionNodeHalvanniRangerAttackSurgeSword();
};

} // namespace Cindral::Dungeon::Actions
