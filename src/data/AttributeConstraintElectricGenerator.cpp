/*
 * Answers with the plasma power cell's type alone, so the generator's own type is not in the set.
 */
#include "data/AttributeConstraintElectricGenerator.h"

#include "data/AttributeConstraintPlasmaPowerCell.h"

namespace Cindral::Dungeon::Data {

const std::set<std::type_index>& AttributeConstraintElectricGenerator::GetAvailableTypes() const
{
    static const std::set<std::type_index> types{typeid(AttributeConstraintPlasmaPowerCell)};
    return types;
}

} // namespace Cindral::Dungeon::Data
