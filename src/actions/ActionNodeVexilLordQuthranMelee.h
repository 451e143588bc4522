#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The third lord's blow.
class ActionNodeVexilLordQuthranMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilLordQuthranMelee();
};

} // namespace Cindral::Dungeon::Actions
