/*
 * Adds the owner's reach and ability to move to the common check, whose own error is returned
 * first.
 */
#include "data/SkillMoveInfo.h"

#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/ISkill.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeSkillableConstraints.h"

#include <cmath>

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillMoveInfo::CanExecute(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanExecute(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) {
        return error;
    }
    Entities::INodeSkillable* owner = GetOwner();
    if (!owner) return ActionErrorConfig::ERROR::CANT_MOVE;
    const float reach = owner->GetAttributes().GetValue<AttributeMovementRangeMax>(&skill->GetConstraints());
    // Truncation drops the fraction: a reach of 0.9 becomes 0 and is refused, while 1.2 becomes 1
    // and goes on to CanMove, which is asked only when the truncated reach is not zero.
    if (std::trunc(reach) == 0.0f || !Config::SearchINodeSkillableConstraints::CanMove(owner)) {
        return ActionErrorConfig::ERROR::CANT_MOVE;
    }
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
