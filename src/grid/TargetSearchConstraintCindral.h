#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// An entity of the player's side.
class TargetSearchConstraintCindral : public TargetSearchConstraint {
public:
    bool IsValid(Entities::INode* node) const override;
};

} // namespace Cindral::Dungeon::Grids
