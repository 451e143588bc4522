#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The plain enemy blow the skills without a weapon of their own share: no sound.
class ActionNodeVexilCommonMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilCommonMelee();
};

} // namespace Cindral::Dungeon::Actions
