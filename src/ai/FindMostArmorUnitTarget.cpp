/*
 * Plans on the unit's forced target, or without one on the enemy whose energetic and physical
 * armour add up to the most. The plan goes to the shared variable, which is left untouched when
 * the node fails.
 */
#include "ai/FindMostArmorUnitTarget.h"

#include "ai/UnitTargets.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void FindMostArmorUnitTarget::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetAction", sharedTargetAction);
}

Brasswick::Engine::TaskStatus FindMostArmorUnitTarget::OnUpdate()
{
    using TYPE = Entities::EntityLife::TYPE;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return Brasswick::Engine::TaskStatus::Failure;
    // The forced target is taken without a look at its armour or its life.
    Entities::INodeDestroyable* chosen = Config::SearchINodeSkillableConstraints::GetAggroTarget(unit);
    if (!chosen) {
        // From below zero, so an enemy with no armour left is still a candidate.
        int most = -1;
        for (Entities::INodeDestroyable* enemy : UnitTargets::Enemies(unit)) {
            const Entities::EntityLife* life = enemy->GetLife();
            // An enemy without life data cannot be rated and is passed over; when that holds for
            // every enemy, the node fails although enemies exist.
            if (!life) continue;
            // The two kinds count alike: 3 energetic and 4 physical make 7 and beat 6 of a single
            // kind.
            const int armour = life->Get(TYPE::ARMOR_ENERGETIC) + life->Get(TYPE::ARMOR_PHYSICAL);
            // Equal sums leave the earlier enemy in place, so the order of the enemy list settles
            // ties.
            if (armour > most) {
                most = armour;
                chosen = enemy;
            }
        }
    }
    if (!chosen) return Brasswick::Engine::TaskStatus::Failure;
    sharedTargetAction->SetValue(UnitTargets::PlanOn(unit, chosen));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
