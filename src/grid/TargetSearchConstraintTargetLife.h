#pragma once

#include "grid/TargetSearchConstraint.h"

namespace Cindral::Dungeon::Grids {

// A destroyable whose health percentage lies strictly between the two bounds: 0 and 100 leave
// out both the dead and the unhurt; 101 as the maximum lets full health in.
class TargetSearchConstraintTargetLife : public TargetSearchConstraint {
public:
    int minPercent = 0;
    int maxPercent = 0;

    bool IsValid(Entities::INode* node) const override;
    // "minPercent", "maxPercent".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Grids
