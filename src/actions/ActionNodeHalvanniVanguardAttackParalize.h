#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The vanguard's paralysing strike: its sounds after the impact relay, hit or miss.
class ActionNodeHalvanniVanguardAttackParalize : public ActionINodeAttackMelee {
public:
    ActionNodeHalvanniVanguardAttackParalize();
};

} // namespace Cindral::Dungeon::Actions
