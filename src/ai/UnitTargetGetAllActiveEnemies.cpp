/*
 * Refreshes the shared enemy list from the unit's current situation, replacing the old contents as
 * a whole.
 */
#include "ai/UnitTargetGetAllActiveEnemies.h"

#include "ai/UnitTargets.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeSkillableConstraints.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void UnitTargetGetAllActiveEnemies::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("activeEnemies", activeEnemies);
}

Brasswick::Engine::TaskStatus UnitTargetGetAllActiveEnemies::OnUpdate()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return Brasswick::Engine::TaskStatus::Failure;
    std::vector<NodeRef<Entities::INodeDestroyable>> enemies;
    // A forced target shuts out the others, so nodes that read the list can pick nobody else.
    if (Entities::INodeDestroyable* aggro = Config::SearchINodeSkillableConstraints::GetAggroTarget(unit)) {
        enemies.emplace_back(aggro);
    } else {
        for (Entities::INodeDestroyable* enemy : UnitTargets::Enemies(unit)) enemies.emplace_back(enemy);
    }
    // An empty list is stored too and still counts as Success, so a reader has to check for
    // entries.
    activeEnemies->SetValue(std::move(enemies));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
