#pragma once

#include "data/IAttributeConstraint.h"

namespace Cindral::Dungeon::Data {

// Any weapon: melee or ranged.
class AttributeConstraintWeapon : public IAttributeConstraint {
public:
    const std::set<std::type_index>& GetAvailableTypes() const override;
};

} // namespace Cindral::Dungeon::Data
