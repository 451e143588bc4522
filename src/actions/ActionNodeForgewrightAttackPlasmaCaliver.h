#pragma once

#include "actions/ActionNodeForgewrightAttackRanged.h"

namespace Cindral::Dungeon::Actions {

// The plasma caliver: a beam along the line, bursting on each target.
class ActionNodeForgewrightAttackPlasmaCaliver : public ActionNodeForgewrightAttackRanged {
public:
    ActionNodeForgewrightAttackPlasmaCaliver();
};

} // namespace Cindral::Dungeon::Actions
