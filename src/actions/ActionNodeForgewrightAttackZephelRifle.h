#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Zephel rifle: a single shot, fired with the loaded animation in the right hand.
class ActionNodeForgewrightAttackZephelRifle : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackZephelRifle();
};

} // namespace Cindral::Dungeon::Actions
