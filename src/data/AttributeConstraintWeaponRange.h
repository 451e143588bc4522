/*
 * Declares the ranged constraint, whose type set holds the class itself and no melee type.
 */
#pragma once

#include "data/IAttributeConstraint.h"

namespace Cindral::Dungeon::Data {

// Ranged weapons.
class AttributeConstraintWeaponRange : public IAttributeConstraint {
public:
    const std::set<std::type_index>& GetAvailableTypes() const override;
};

} // namespace Cindral::Dungeon::Data
