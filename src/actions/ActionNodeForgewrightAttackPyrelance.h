#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The Pyrelance: a beam along the line, bursting on each target.
class ActionNodeForgewrightAttackPyrelance : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackPyrelance();
};

} // namespace Cindral::Dungeon::Actions
