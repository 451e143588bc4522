#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The torsion cannon: a single shot at the main target of a circle area, with one sound and no
// completion event; the area skill tells the targets when the hit ends.
class ActionNodeForgewrightAttackTorsionCannon : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackTorsionCannon();
};

} // namespace Cindral::Dungeon::Actions
