/*
 * Orders a shared target list by current health in a single update. OnUpdate pairs the entries
 * with their health, sorts the pairs, then strips the keys and publishes the result with SetValue;
 * until that call the bound list is unchanged.
 */
#include "ai/UnitTargetSortTargetListLowestHP.h"

#include "ai/UnitTargets.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::AI {

void UnitTargetSortTargetListLowestHP::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    UnitTargets::BindList(fields, "activeEnemies", activeEnemies);
}

Brasswick::Engine::TaskStatus UnitTargetSortTargetListLowestHP::OnUpdate()
{
    if (!activeEnemies) return Brasswick::Engine::TaskStatus::Failure;
    // Health read once per entry; one without a life sorts last.
    std::vector<std::pair<long long, NodeRef<Entities::INodeDestroyable>>> keyed;
    for (const auto& entry : activeEnemies->Value()) {
        Entities::INodeDestroyable* target = entry.Get();
        const Entities::EntityLife* life = target ? target->GetLife() : nullptr;
        // The largest long long stands in for a missing reading, so 40, none, 15 comes out as 15,
        // 40, none.
        keyed.emplace_back(life ? life->Get(Entities::EntityLife::TYPE::HEALTH) : std::numeric_limits<long long>::max(),
                           entry);
    }
    // Compares the health alone, so the entries themselves need no ordering.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NodeRef<Entities::INodeDestroyable>> sorted;
    sorted.reserve(keyed.size());
    // The pairs hold their own copies of the entries, so moving them out does not disturb the
    // shared list.
    for (auto& [health, entry] : keyed) sorted.push_back(std::move(entry));
    activeEnemies->SetValue(std::move(sorted));
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
