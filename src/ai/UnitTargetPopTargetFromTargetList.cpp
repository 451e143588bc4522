/*
 * Works through a shared target list one entry per evaluation, turning the front entry into a plan
 * that later nodes can read.
 */
#include "ai/UnitTargetPopTargetFromTargetList.h"

#include "ai/UnitTargets.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void UnitTargetPopTargetFromTargetList::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("selectedTarget", selectedTarget);
    UnitTargets::BindList(fields, "targetList", targetList);
}

Brasswick::Engine::TaskStatus UnitTargetPopTargetFromTargetList::OnUpdate()
{
    if (!targetList || targetList->Value().empty()) return Brasswick::Engine::TaskStatus::Failure;
    // A reference, so the erase below shortens the shared list itself.
    auto& list = targetList->Value();
    Entities::INodeDestroyable* target = list.front().Get();
    // The handle is resolved first because erase removes the front entry; a list of two becomes a
    // list of one even if the first unit is gone.
    list.erase(list.begin());
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!target || !unit) return Brasswick::Engine::TaskStatus::Failure;
    // Not reached on failure, so selectedTarget then keeps its earlier plan.
    selectedTarget->SetValue(UnitTargets::PlanOn(unit, target));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
