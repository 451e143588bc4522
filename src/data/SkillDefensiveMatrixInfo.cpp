/*
 * Accepts a target unless it is dead, the owner cannot hold buffs, or one of the owner's own
 * matrices already points at it.
 */
#include "data/SkillDefensiveMatrixInfo.h"

#include "data/BuffContainer.h"
#include "data/BuffDefensiveMatrix.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchAllConstraints.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillDefensiveMatrixInfo::CanTarget(Entities::INodeSkillable* target) const
{
    if (Config::SearchAllConstraints::Dead(target)) return ActionErrorConfig::ERROR::CANT_ACTION;
    // Buffs are reached through another interface than the skillable one, hence the cast; a null
    // owner also ends as CANT_ACTION.
    auto* owner = dynamic_cast<Entities::INodeBuffable*>(GetOwner());
    if (!owner) return ActionErrorConfig::ERROR::CANT_ACTION;
    for (const auto& matrix : owner->GetBuffs().Gets<BuffDefensiveMatrix>()) {
        // Compares object identity, and only for matrices held by this owner.
        if (matrix && matrix->Target() == target) return ActionErrorConfig::ERROR::ALREADY_BUFF_DEFENSIVE_MATRIX;
    }
    return ActionErrorConfig::ERROR::NONE;
}

} // namespace Cindral::Dungeon::Data
