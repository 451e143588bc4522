#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// A troop of the player's side.
class TargetSearchConstraintTroop : public TargetSearchConstraint {
public:
    bool IsValid(Entities::INode* node) const override;
};

} // namespace Cindral::Dungeon::Grids
