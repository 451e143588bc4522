#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Othrin Scorvane blaster: a single shot, holding the end trigger a while after its effect.
class ActionNodeForgewrightAttackScorvaneBlasterOthrin : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackScorvaneBlasterOthrin();
};

} // namespace Cindral::Dungeon::Actions
