/*
 * Limits the heal to living metallic targets, then leaves the question of need to the healing
 * claw's own check.
 */
#include "data/SkillMitesHealInfo.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillHealingClawInfo.h"
#include "entities/INodeDestroyable.h"
#include "helpers/SearchINodeDestroyableConstraints.h"

namespace Cindral::Dungeon::Data {

ActionErrorConfig::ERROR SkillMitesHealInfo::CanTarget(Entities::INodeDestroyable* target) const
{
    if (Config::SearchINodeDestroyableConstraints::Dead(target) || !target->IsMetalic()) {
        return ActionErrorConfig::ERROR::CANT_REPAIR;
    }
    // Without a targeting behaviour the need check is never reached, and the refusal looks the
    // same as for a wrong target.
    if (!skill || !skill->Get<SkillBehaviourTarget>()) return ActionErrorConfig::ERROR::CANT_REPAIR;
    return SkillHealingClawInfo::CheckRepairNeed(skill, target);
}

} // namespace Cindral::Dungeon::Data
