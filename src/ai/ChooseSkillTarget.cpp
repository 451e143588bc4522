/*
 * Adds a skill lookup to the plan filter: the tag is read at load, the skill found at start, and
 * the filtering left to ChooseTarget.
 */
#include "ai/ChooseSkillTarget.h"

#include "ai/SkillTagField.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

ChooseSkillTarget::ChooseSkillTarget() = default;
ChooseSkillTarget::~ChooseSkillTarget() = default;

void ChooseSkillTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ChooseTarget::LoadFields(fields);
    skillTag = SkillTagField::Read(fields, "skillTag");
}

void ChooseSkillTarget::OnStart()
{
    ChooseTarget::OnStart();
    // Reset before the lookup, or a start without a unit or skill container would keep the
    // previous run's skill.
    skill = nullptr;
    if (auto* unit = nodeSkillable.Get()) {
        if (auto* skills = unit->FindSkills()) skill = skills->Get(skillTag);
    }
}

Brasswick::Engine::TaskStatus ChooseSkillTarget::OnUpdate()
{
    // Has to precede the base call, which erases plans from the shared list in place.
    if (!skill) return Brasswick::Engine::TaskStatus::Failure;
    return ChooseTarget::OnUpdate();
}

} // namespace Cindral::Dungeon::AI
