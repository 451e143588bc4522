/*
 * Holds the groundwork that target searches build on. Each start looks up the skill and empties
 * both plan lists; a derived node then fills its own list, filters it with CheckTargetActions and
 * calls Publish. The filter works on the node's own list only, so it has to run before publishing
 * to have an effect on what others read.
 */
#include "ai/GetTargets.h"

#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <string>

namespace Cindral::Dungeon::AI {

void GetTargets::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetActions", sharedTargetActions);
    // A field left out keeps the value-initialised tag and skips the validity check.
    if (fields.Fields().Has("skillTag")) {
        const int tag = fields.Fields().GetInt("skillTag", 0);
        skillTag = static_cast<Data::SkillBehaviourTag::TAG>(tag);
        if (!Data::SkillBehaviourTag::IsValidTag(skillTag)) {
            fields.Fields().Fail("skillTag", "unknown skill tag " + std::to_string(tag));
        }
    }
}

void GetTargets::OnStart()
{
    ConditionalINodeSkillable::OnStart();
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    skill = unit ? unit->GetSkills().Get(skillTag) : nullptr;
    // Both lists are emptied, so a run that fails before Publish leaves the shared list empty
    // instead of offering earlier plans.
    sharedTargetActions->Value().clear();
    targetActions.clear();
}

void GetTargets::CheckTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return;
    const Entities::INodeDestroyable* forced = Config::SearchINodeSkillableConstraints::GetAggroTarget(unit);
    if (!forced) return;
    // Going backwards, an erase shifts only entries already examined. With plans on A, the forced
    // target and B, indices 2 and 0 are removed and the forced one remains.
    for (std::size_t index = targetActions.size(); index-- > 0;) {
        const auto& plan = targetActions[index];
        const auto info = plan ? plan->TargetDestroyableInfo() : nullptr;
        // A null plan has no target info either, so it is kept like a move.
        if (info && info->GetTarget() != forced) targetActions.erase(targetActions.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::shared_ptr<Data::SkillBehaviourTargetInfo> GetTargets::DefaultRule() const
{
    // Looked up through the skill on each call, so it is of use only after OnStart has run.
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    return targeting ? targeting->GetDefaultInfo() : nullptr;
}

void GetTargets::Publish()
{
    sharedTargetActions->SetValue(targetActions);
}

} // namespace Cindral::Dungeon::AI
