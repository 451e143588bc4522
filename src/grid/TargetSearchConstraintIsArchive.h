#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// A map object holding tactical points (not a unit that carries them).
class TargetSearchConstraintIsArchive : public TargetSearchConstraint {
public:
    bool IsValid(Entities::INode* node) const override;
};

} // namespace Cindral::Dungeon::Grids
