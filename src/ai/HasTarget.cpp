/*
 * Prepares what the plan tests built on it share: the fields name the skill's tag and the shared
 * selected plan, and each start looks the skill up again.
 */
#include "ai/HasTarget.h"

#include "ai/SkillTagField.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void HasTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetActionSelected", sharedTargetActionSelected);
    skillTag = SkillTagField::Read(fields, "skillTag");
}

void HasTarget::OnStart()
{
    ConditionalINodeSkillable::OnStart();
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    skill = unit ? unit->GetSkills().Get(skillTag) : nullptr;
    // The list is a member that outlives a run, so plans of an earlier run would otherwise count
    // in this one.
    targetActions.clear();
}

} // namespace Cindral::Dungeon::AI
