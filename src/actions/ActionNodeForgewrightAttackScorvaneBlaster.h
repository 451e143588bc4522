#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Scorvane blaster: a single shot, holding the end trigger a while after its effect.
class ActionNodeForgewrightAttackScorvaneBlaster : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackScorvaneBlaster();
};

} // namespace Cindral::Dungeon::Actions
