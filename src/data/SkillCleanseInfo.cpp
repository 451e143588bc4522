/*
 * Decides whether a cleanse has something to remove, for one unit and for a whole side. CanUse
 * passes the common chain first, then puts the active units of the owner's side through CanTarget
 * until one is accepted.
 */
#include "data/SkillCleanseInfo.h"

#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffContainer.h"
#include "data/BuffZorrikMovement.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeBuffableFactory.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillCleanseInfo::CanUse(bool ignoreAggroMelee) const
{
    if (const auto error = SkillInfoDefault::CanUse(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) return error;
    Entities::INodeSkillable* owner = GetOwner();
    const Entities::NodePlayer* side = owner ? owner->GetNodePlayer() : nullptr;
    for (Entities::INodeBuffable* ally : Config::SearchINodeBuffableFactory::GetAllActive(side)) {
        // CanTarget alone names the buffs that count, so a kind added there also changes when the
        // skill is offered. One accepted unit ends the search.
        if (CanTarget(ally) == ActionErrorConfig::ERROR::NONE) return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::NO_BUFF_TO_CLEANSE;
}

ActionErrorConfig::ERROR SkillCleanseInfo::CanTarget(Entities::INodeBuffable* target) const
{
    // The target is dereferenced at once, so it must not be null.
    const BuffContainer& buffs = target->GetBuffs();
    if (buffs.Has<BuffAcid>() || buffs.Has<BuffBurn>() || buffs.Has<BuffZorrikMovement>()) {
        return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::NO_BUFF_TO_CLEANSE;
}

} // namespace Cindral::Dungeon::Data
