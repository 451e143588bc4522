#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// The unit whose turn entry is running: false for every node while the entry is not a unit's (enemy activity, reinforcements, end of turn) and outside a battle.
class TargetSearchConstraintActiveUnit : public TargetSearchConstraint {
public:
    bool IsValid(Entities::INode* node) const override;
};

} // namespace Cindral::Dungeon::Grids
