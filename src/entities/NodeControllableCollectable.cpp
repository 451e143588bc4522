/*
 * Works on the cognition points kept in the unit's record, since the class stores none itself. The
 * points methods all reach them through CollectableRecord, while RefreshSearch and DespawnKind add
 * the unit to the collectables registry and take it out again.
 */
#include "entities/NodeControllableCollectable.h"

#include "entities/EntityLife.h"
#include "entities/NodeControllableCollectableData.h"
#include "helpers/Search.h"

#include <algorithm>
#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeControllableCollectableData& NodeControllableCollectable::CollectableRecord() const
{
    auto* record = dynamic_cast<NodeControllableCollectableData*>(&Record());
    if (!record) throw std::logic_error("Unit " + Describe() + " has no record with cognition points");
    return *record;
}

bool NodeControllableCollectable::CanBeCollected() const
{
    const auto& record = CollectableRecord();
    const EntityLife* life = record.GetLife();
    // A record without life counts as not collectable.
    return life && life->Get(EntityLife::TYPE::HEALTH) == 0 && record.tacticalPoint != 0;
}

void NodeControllableCollectable::Collect(int nb)
{
    auto& record = CollectableRecord();
    // The present count is the ceiling: with 3 points, nb -2 gives clamp(5, 0, 3) = 3. The inner
    // max keeps the bounds in order, which std::clamp requires.
    record.tacticalPoint = std::clamp(record.tacticalPoint - nb, 0, std::max(record.tacticalPoint, 0));
}

void NodeControllableCollectable::Refill(int nb)
{
    auto& record = CollectableRecord();
    record.tacticalPoint = std::clamp(record.tacticalPoint + nb, 0, std::max(record.tacticalPointMax, 0));
}

int NodeControllableCollectable::GetTacticalPoint() const { return CollectableRecord().tacticalPoint; }
int NodeControllableCollectable::GetTacticalPointMax() const { return CollectableRecord().tacticalPointMax; }

void NodeControllableCollectable::RefreshSearch()
{
    NodeControllable::RefreshSearch();
    Config::Search::INodeTacticalPointCollectables.Add(this);
}

void NodeControllableCollectable::DespawnKind()
{
    Config::Search::INodeTacticalPointCollectables.Remove(this);
}

bool NodeControllableCollectable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // Same cast as CollectableRecord, so a record accepted here does not make it throw.
    return dynamic_cast<const NodeControllableCollectableData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
