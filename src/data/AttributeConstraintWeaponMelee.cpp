/*
 * Names just its own type, in a set built on the first call and then shared.
 */
#include "data/AttributeConstraintWeaponMelee.h"


namespace Cindral::Dungeon::Data {

const std::set<std::type_index>& AttributeConstraintWeaponMelee::GetAvailableTypes() const
{
    static const std::set<std::type_index> types{typeid(AttributeConstraintWeaponMelee)};
    return types;
}

} // namespace Cindral::Dungeon::Data
