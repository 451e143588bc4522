/*
 * Looks through the enabled skills of the plan's target for a melee attack and succeeds at the
 * first one.
 */
#include "ai/UnitTargetHasMeleeWeapon.h"

#include "ai/PlanParts.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourType.h"
#include "data/SkillContainer.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void UnitTargetHasMeleeWeapon::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("targetAction", targetAction);
}

Brasswick::Engine::TaskStatus UnitTargetHasMeleeWeapon::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    const auto& plan = targetAction->Value();
    // The cast yields null for a null target as well as for one without skills, so one check
    // covers a missing plan, a missing target and an unskilled one.
    auto* target = plan ? dynamic_cast<Entities::INodeSkillable*>(PlanParts::Target(*plan)) : nullptr;
    if (!target) return TaskStatus::Failure;
    for (const auto& skill : target->GetSkills().GetEnabledSkillsBehaviours<Data::SkillBehaviourType>()) {
        const auto type = skill->Get<Data::SkillBehaviourType>();
        if (type && type->Is(Data::SkillBehaviourType::TYPE::ATTACK_MELEE)) return TaskStatus::Success;
    }
    // Failure also stands for having no target to examine, so it does not prove that a target
    // lacks melee.
    return TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
