/*
 * Walks the enemies listed for the unit's player and succeeds at the first that carries the
 * bleeding buff; without a unit, or when the walk finds none, it fails.
 */
#include "ai/HasRaggantBleedingTarget.h"

#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeDestroyableFactory.h"

namespace Cindral::Dungeon::AI {

Brasswick::Engine::TaskStatus HasRaggantBleedingTarget::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!unit) return TaskStatus::Failure;
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(unit->GetPlayer())) {
        auto* buffable = dynamic_cast<Entities::INodeBuffable*>(enemy);
        // An enemy that is not buffable is passed over, and the walk goes on to the next one.
        if (buffable && buffable->GetBuffs().Has<Data::BuffRaggantBleedingTarget>()) return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

} // namespace Cindral::Dungeon::AI
