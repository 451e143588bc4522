/*
 * Orders the shared list in place from farthest to nearest, so a node taking entries from the
 * front gets the farthest first. OnUpdate measures each entry, sorts the pairs through
 * FurthestCompare and writes the handles back. DistanceKey turns distances into integers, which
 * gives the sort a consistent order even for NaN.
 */
#include "ai/UnitTargetSortTargetListByDistance.h"

#include "ai/UnitTargets.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/behaviour/BehaviourFieldReader.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::AI {

void UnitTargetSortTargetListByDistance::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    UnitTargets::BindList(fields, "activeEnemies", activeEnemies);
}

std::int64_t UnitTargetSortTargetListByDistance::DistanceKey(float distance)
{
    // Past any room; also keeps the product inside the integer's range.
    constexpr double FAR = 1.0e12;
    // The key -1 lies below the key of distance 0, so unusable distances sort last.
    if (!std::isfinite(distance) || distance < 0.0f) return -1;
    // Keeps thousandths: 2.5 becomes 2500, and distances that differ by less may share a key.
    return static_cast<std::int64_t>(std::min(static_cast<double>(distance), FAR) * 1000.0);
}

// A negative result puts A first: 5 against 2 gives 2000 - 5000 = -3000.
std::int64_t UnitTargetSortTargetListByDistance::FurthestCompare(float distanceA, float distanceB)
{
    return DistanceKey(distanceB) - DistanceKey(distanceA);
}

Brasswick::Engine::TaskStatus UnitTargetSortTargetListByDistance::OnUpdate()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    if (!activeEnemies || !unit) return Brasswick::Engine::TaskStatus::Failure;
    auto& list = activeEnemies->Value();
    // Each distance is measured once; an entry whose unit is gone goes last.
    std::vector<std::pair<float, NodeRef<Entities::INodeDestroyable>>> keyed;
    keyed.reserve(list.size());
    for (const auto& entry : list) {
        Entities::INodeDestroyable* target = entry.Get();
        keyed.emplace_back(target ? UnitTargets::Distance(unit, target) : -1.0f, entry);
    }
    // Stable, so entries with equal keys keep their order in the list.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return FurthestCompare(a.first, b.first) < 0; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
    return Brasswick::Engine::TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
