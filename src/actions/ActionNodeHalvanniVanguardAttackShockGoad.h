#pragma once

#include "actions/ActionINodeAttackMelee.h"

namespace Cindral::Dungeon::Actions {

// The vanguard's shock goad: it faces the first target only, and ends the target's hurt right after
// its sounds without waiting for its own end.
class ActionNodeHalvanniVanguardAttackShockGoad : public ActionINodeAttackMelee {
public:
    ActionNodeHalvanniVanguardAttackShockGoad();
};

} // namespace Cindral::Dungeon::Actions
