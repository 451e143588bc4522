/*
 * Names just its own type; the static set outlives each call, so returning a reference works.
 */
#include "data/AttributeConstraintWeaponRange.h"


namespace Cindral::Dungeon::Data {

const std::set<std::type_index>& AttributeConstraintWeaponRange::GetAvailableTypes() const
{
    static const std::set<std::type_index> types{typeid(AttributeConstraintWeaponRange)};
    return types;
}

} // namespace Cindral::Dungeon::Data
