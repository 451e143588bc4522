/*
 * Measures how far each enemy is from its nearest fellow and plans on the one for which that
 * distance is greatest. The enemy list is fetched once and walked by two nested loops, so the work
 * grows with the square of its length. The unit's own position plays no part in the choice made
 * here.
 */
#include "ai/FindLoneliestTarget.h"

#include "ai/UnitTargets.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <vector>

namespace Cindral::Dungeon::AI {

namespace {

// What an enemy with no fellow counts as: further than any room.
constexpr float ALONE = 2147483648.0f;

} // namespace

void FindLoneliestTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetAction", sharedTargetAction);
}

Brasswick::Engine::TaskStatus FindLoneliestTarget::OnUpdate()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return Brasswick::Engine::TaskStatus::Failure;
    const std::vector<Entities::INodeDestroyable*> enemies = UnitTargets::Enemies(unit);
    Entities::INodeDestroyable* chosen = nullptr;
    float loneliest = 0.0f;
    for (Entities::INodeDestroyable* enemy : enemies) {
        // Keeps this value when the inner loop meets no other enemy, so a sole enemy still beats
        // the starting zero and is chosen.
        float nearest = ALONE;
        for (Entities::INodeDestroyable* fellow : enemies) {
            // Without this skip each enemy would be its own nearest fellow at distance zero, and
            // none would be chosen.
            if (fellow == enemy) continue;
            const float distance = UnitTargets::Distance(enemy, fellow);
            if (distance < nearest) nearest = distance;
        }
        // With enemies on a line at 0, 2 and 9 the nearest distances are 2, 2 and 7, so the third
        // is chosen.
        if (nearest > loneliest) {
            loneliest = nearest;
            chosen = enemy;
        }
    }
    if (!chosen) return Brasswick::Engine::TaskStatus::Failure;
    sharedTargetAction->SetValue(UnitTargets::PlanOn(unit, chosen));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
