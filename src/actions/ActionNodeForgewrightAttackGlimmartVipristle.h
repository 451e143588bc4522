#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Glimmart vipristle: a single shot, its sound pair and a short wait before the effect.
class ActionNodeForgewrightAttackGlimmartVipristle : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackGlimmartVipristle();
};

} // namespace Cindral::Dungeon::Actions
