#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// An entity with a walkable cell among the neighbours its grid cell floods to: someone can
// stand beside it.
class TargetSearchConstraintHasNodeNearby : public TargetSearchConstraint {
public:
    bool IsValid(Entities::INode* node) const override;
};

} // namespace Cindral::Dungeon::Grids
