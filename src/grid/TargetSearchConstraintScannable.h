#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// A destroyable the player has not scanned yet.
class TargetSearchConstraintScannable : public TargetSearchConstraint {
public:
    bool IsValid(Entities::INode* node) const override;
};

} // namespace Cindral::Dungeon::Grids
