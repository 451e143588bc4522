/*
 * Answers NONE without calling the base class, so no inherited refusal applies.
 */
#include "data/SkillBlinkShiftInfo.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillBlinkShiftInfo::CanExecute(bool /*ignoreAggroMelee*/) const
{
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
