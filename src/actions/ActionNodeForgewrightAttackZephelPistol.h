#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Zephel pistol: a single shot, fired with the loaded animation in the right hand.
class ActionNodeForgewrightAttackZephelPistol : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackZephelPistol();
};

} // namespace Cindral::Dungeon::Actions
