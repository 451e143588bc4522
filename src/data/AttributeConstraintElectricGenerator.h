#pragma once

#include "data/IAttributeConstraint.h"

namespace Cindral::Dungeon::Data {

// The electric generator: it offers and needs what the plasma power cell does.
class AttributeConstraintElectricGenerator : public IAttributeConstraint {
public:
    const std::set<std::type_index>& GetAvailableTypes() const override;
};

} // namespace Cindral::Dungeon::Data
