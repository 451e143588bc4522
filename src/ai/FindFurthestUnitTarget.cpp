/*
 * Chooses one enemy and writes a plan on it to the shared variable. A forced target wins outright;
 * otherwise a single pass over the enemies keeps the greatest distance seen. The variable is
 * written only on success, so after a failure it still holds whatever it held before.
 */
#include "ai/FindFurthestUnitTarget.h"

#include "ai/UnitTargets.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void FindFurthestUnitTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetAction", sharedTargetAction);
}

Brasswick::Engine::TaskStatus FindFurthestUnitTarget::OnUpdate()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return Brasswick::Engine::TaskStatus::Failure;
    // A forced target skips the scan altogether, however near it stands.
    Entities::INodeDestroyable* chosen = Config::SearchINodeSkillableConstraints::GetAggroTarget(unit);
    if (!chosen) {
        float furthest = 0.0f;
        for (Entities::INodeDestroyable* enemy : UnitTargets::Enemies(unit)) {
            const float distance = UnitTargets::Distance(unit, enemy);
            // The strict comparison keeps the earlier of equals: distances 4, 7, 7 choose the
            // second enemy. A distance has to exceed zero to be taken at all.
            if (distance > furthest) {
                furthest = distance;
                chosen = enemy;
            }
        }
    }
    if (!chosen) return Brasswick::Engine::TaskStatus::Failure;
    sharedTargetAction->SetValue(UnitTargets::PlanOn(unit, chosen));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
