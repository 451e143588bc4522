/*
 * Applies one repair test both to a chosen target and, ally by ally, to decide whether the skill
 * can be used at all.
 */
#include "data/SkillTallowainHealInfo.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillTallowainHealInfo::CanUse(bool ignoreAggroMelee) const
{
    // The default error goes out unchanged, so CANT_REPAIR never hides an earlier reason and the
    // search runs only for a skill that is otherwise usable.
    if (const auto error = SkillInfoDefault::CanUse(ignoreAggroMelee); error != ActionErrorConfig::ERROR::NONE) return error;
    Entities::INodeSkillable* owner = GetOwner();
    if (!owner) return ActionErrorConfig::ERROR::CANT_REPAIR;
    for (Entities::INodeDestroyable* ally : Config::SearchINodeDestroyableFactory::GetAllActiveAlive(owner->GetPlayer())) {
        // The first ally that passes ends the search; with no allies at all the loop is skipped
        // and the answer is CANT_REPAIR.
        if (CanTarget(ally) == ActionErrorConfig::ERROR::NONE) return ActionErrorConfig::ERROR::NONE;
    }
    return ActionErrorConfig::ERROR::CANT_REPAIR;
}

ActionErrorConfig::ERROR SkillTallowainHealInfo::CanTarget(Entities::INodeDestroyable* target) const
{
    return CheckRepairable(target);
}

} // namespace Cindral::Dungeon::Data
