/*
 * Answers with the melee and ranged types but not the general weapon type; a further weapon kind
 * counts once listed here.
 */
#include "data/AttributeConstraintWeapon.h"

#include "data/AttributeConstraintWeaponMelee.h"
#include "data/AttributeConstraintWeaponRange.h"

namespace Cindral::Dungeon::Data {

const std::set<std::type_index>& AttributeConstraintWeapon::GetAvailableTypes() const
{
    static const std::set<std::type_index> types{typeid(AttributeConstraintWeaponMelee), typeid(AttributeConstraintWeaponRange)};
    return types;
}

} // namespace Cindral::Dungeon::Data
