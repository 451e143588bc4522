/*
 * Runs the three tests in turn and returns the first error, so a broken item with no uses left
 * reports the limit.
 */
#include "data/EquipmentInfoDefault.h"

namespace Cindral::Dungeon::Data {

using ERROR = ActionErrorConfig::ERROR;

ERROR EquipmentInfoDefault::CanUse(ISkill* skill) const
{
    if (const ERROR error = CheckNbUseInTurn(); error != ERROR::NONE) return error;
    if (const ERROR error = IsBroken(); error != ERROR::NONE) return error;
    return HasItem(skill);
}

} // namespace Cindral::Dungeon::Data
