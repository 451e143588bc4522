#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The plasma culverin: a beam along the line, bursting on each target.
class ActionNodeForgewrightAttackPlasmaCulverin : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackPlasmaCulverin();
};

} // namespace Cindral::Dungeon::Actions
