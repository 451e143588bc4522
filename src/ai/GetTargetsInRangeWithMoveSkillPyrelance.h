#pragma once

#include "ai/GetTargetsInRangeWithMoveSkill.h"

namespace Cindral::Dungeon::AI {

// The line weapon's plans after a move: the standard plans of every reachable cell, keeping
// those whose target's faction holds the alien-tech sect as hostile.
class GetTargetsInRangeWithMoveSkillPyrelance : public GetTargetsInRangeWithMoveSkill {
protected:
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
