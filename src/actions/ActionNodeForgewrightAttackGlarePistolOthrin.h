#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Othrin glare pistol: a single shot.
class ActionNodeForgewrightAttackGlarePistolOthrin : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackGlarePistolOthrin();
};

} // namespace Cindral::Dungeon::Actions
