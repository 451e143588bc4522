#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Rattlebore: a single shot, its sound pair and a short wait before the effect.
class ActionNodeForgewrightAttackRattlebore : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackRattlebore();
};

} // namespace Cindral::Dungeon::Actions
