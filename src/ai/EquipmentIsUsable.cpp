/*
 * Looks up the unit's skill once at the start of the node, then judges the item behind it on each
 * update. Each override calls its base version first, because the lookup reads the unit held by
 * the base.
 */
#include "ai/EquipmentIsUsable.h"

#include "ai/SkillTagField.h"
#include "data/EquipmentBehaviourBreakableData.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"

namespace Cindral::Dungeon::AI {

void EquipmentIsUsable::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    skillTag = SkillTagField::Read(fields, "skillTag");
}

void EquipmentIsUsable::OnStart()
{
    ConditionalINodeSkillable::OnStart();
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    skill = unit ? unit->GetSkills().Get(skillTag) : nullptr;
}

Brasswick::Engine::TaskStatus EquipmentIsUsable::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    // A missing unit and a unit without this skill both end here as a failure, unlike a skill
    // without an item, which passes.
    if (!skill) return TaskStatus::Failure;
    const Data::IEquipment* equipment = skill->GetEquipment();
    const auto breakable = equipment ? equipment->GetData<Data::EquipmentBehaviourBreakableData>() : nullptr;
    // The item is fetched anew on each update, while the skill stays the one found at the start.
    return breakable && breakable->isBroken ? TaskStatus::Failure : TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
