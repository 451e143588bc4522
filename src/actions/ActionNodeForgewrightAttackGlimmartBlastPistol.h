#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Glimmart blast pistol: a single shot, its sound pair and a short wait before the effect.
class ActionNodeForgewrightAttackGlimmartBlastPistol : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackGlimmartBlastPistol();
};

} // namespace Cindral::Dungeon::Actions
