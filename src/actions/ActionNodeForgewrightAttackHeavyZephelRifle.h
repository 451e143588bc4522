#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The heavy Zephel rifle: a single shot, fired with the loaded animation in either hand.
class ActionNodeForgewrightAttackHeavyZephelRifle : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackHeavyZephelRifle();
};

} // namespace Cindral::Dungeon::Actions
