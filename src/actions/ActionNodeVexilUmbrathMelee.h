#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The tech-caster's staff blow.
class ActionNodeVexilUmbrathMelee : public ActionINodeAttackMelee {
public:
    ActionNodeVexilUmbrathMelee();
};

} // namespace Cindral::Dungeon::Actions
