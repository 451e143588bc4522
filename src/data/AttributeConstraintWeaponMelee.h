/*
 * Declares the melee constraint, whose type set holds the class itself and no ranged type.
 */
#pragma once

#include "data/IAttributeConstraint.h"

namespace Cindral::Dungeon::Data {

// Melee weapons.
class AttributeConstraintWeaponMelee : public IAttributeConstraint {
public:
    const std::set<std::type_index>& GetAvailableTypes() const override;
};

} // namespace Cindral::Dungeon::Data
