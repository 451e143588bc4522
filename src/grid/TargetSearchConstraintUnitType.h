#pragma once

#include "entities/EntityDataBase.h"
#include "grid/TargetSearchConstraint.h"

#include <vector>

namespace Cindral::Dungeon::Grids {

// A unit whose entity is of one of the listed kinds.
class TargetSearchConstraintUnitType : public TargetSearchConstraint {
public:
    std::vector<Entities::EntityDataBase::TYPE> allowedType;

    bool IsValid(Entities::INode* node) const override;
    // "allowedType".
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Grids
