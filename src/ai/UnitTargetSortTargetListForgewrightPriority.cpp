/*
 * Moves the entries of a shared target list that IsForgewright accepts ahead of the rest.
 * LoadFields binds the list if the tree names one, and OnUpdate partitions a copy and writes it
 * back through SetValue, finishing in a single update.
 */
#include "ai/UnitTargetSortTargetListForgewrightPriority.h"

#include "ai/UnitTargets.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeUtils.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <algorithm>
#include <vector>

namespace Cindral::Dungeon::AI {

void UnitTargetSortTargetListForgewrightPriority::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    UnitTargets::BindList(fields, "activeEnemies", activeEnemies);
}

Brasswick::Engine::TaskStatus UnitTargetSortTargetListForgewrightPriority::OnUpdate()
{
    if (!activeEnemies) return Brasswick::Engine::TaskStatus::Failure;
    std::vector<NodeRef<Entities::INodeDestroyable>> sorted = activeEnemies->Value();
    // With F marking a match, a, F1, b, F2 becomes F1, F2, a, b.
    std::stable_partition(sorted.begin(), sorted.end(), [](const NodeRef<Entities::INodeDestroyable>& entry) {
        return Entities::INodeExtensions::IsForgewright(entry.Get());
    });
    activeEnemies->SetValue(std::move(sorted));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
