/*
 * Looks the skill up by tag when the node starts, then answers each update from that skill's
 * current info. The check sits apart from OnUpdate so that derived conditions can combine it with
 * tests of their own.
 */
#include "ai/CanExecute.h"

#include "ai/SkillTagField.h"
#include "data/ActionErrorConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void CanExecute::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    skillTag = SkillTagField::Read(fields, "skillTag");
    ignoreAggroMelee = fields.Fields().GetBool("ignoreAggroMelee", ignoreAggroMelee);
}

void CanExecute::OnStart()
{
    // Must come first: the base resolves nodeSkillable, which the lookup below reads.
    ConditionalINodeSkillable::OnStart();
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    skill = unit ? unit->GetSkills().Get(skillTag) : nullptr;
}

bool CanExecute::SkillAllows() const
{
    // A missing unit leaves the skill null, and a null skill or info counts as a refusal.
    const Data::ISkillInfo* info = skill ? skill->GetInfo() : nullptr;
    return info && info->CanExecute(ignoreAggroMelee) == Data::ActionErrorConfig::ERROR::NONE;
}

Brasswick::Engine::TaskStatus CanExecute::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    return SkillAllows() ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
