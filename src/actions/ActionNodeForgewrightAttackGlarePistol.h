#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The glare pistol: a single shot.
class ActionNodeForgewrightAttackGlarePistol : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackGlarePistol();
};

} // namespace Cindral::Dungeon::Actions
