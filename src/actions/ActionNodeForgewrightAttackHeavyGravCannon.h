#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The heavy grav cannon: a single shot at the main target of a circle area, completing on the
// end event; the area skill tells the other targets.
class ActionNodeForgewrightAttackHeavyGravCannon : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackHeavyGravCannon();
};

} // namespace Cindral::Dungeon::Actions
