/*
 * Tests the state of a point source and works out how many points would be taken, by clamping the
 * gauge's free room, without changing anything.
 */
#include "helpers/SearchINodeTacticalPointCollectableConstraints.h"

#include "entities/INodeHacker.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "helpers/SearchNodePlayerConstraints.h"

namespace Cindral::Config {

bool SearchINodeTacticalPointCollectableConstraints::IsActive(Source* source) { return source && source->GetActive(); }

bool SearchINodeTacticalPointCollectableConstraints::CanBeCollected(Source* source)
{
    return IsActive(source) && source->CanBeCollected();
}

bool SearchINodeTacticalPointCollectableConstraints::IsProps(Source* source) { return IsActive(source) && source->IsProps(); }

bool SearchINodeTacticalPointCollectableConstraints::IsDeactiveProps(Source* source)
{
    // source is tested by itself because IsActive is also false for null, and its negation would
    // let null through.
    return source && !IsActive(source) && source->IsProps();
}

int SearchINodeTacticalPointCollectableConstraints::Clamp(int x, int lo, int hi)
{
    if (x < lo) return lo;
    if (x > hi) return hi;
    return x;
}

int SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(Dungeon::Entities::INodeHacker* collector,
                                                                                Source* source)
{
    if (!collector || !CanBeCollected(source) || !collector->CanCollect()) return 0;
    const int capLeft = collector->GetMaxCollectPerTurn() - collector->GetNbCollect();
    // With 5 free, a cap of 3 and 1 collected, capLeft and room are 2; a source of 4 points then
    // gives 2, a source of 1 gives 1.
    const int room = Clamp(SearchNodePlayerConstraints::GetEmptyCognition(), 0, capLeft);
    // If the count has passed the cap, room can be negative; the lower bound of 0 brings it back.
    return Clamp(room, 0, source->GetTacticalPoint());
}

int SearchINodeTacticalPointCollectableConstraints::GetTacticalPointCollectable(const Dungeon::Entities::NodePlayer*,
                                                                                Source* source)
{
    // Unlike the collector overload, this one asks neither CanBeCollected nor a per-turn cap.
    if (!source) return 0;
    return Clamp(SearchNodePlayerConstraints::GetEmptyCognition(), 0, source->GetTacticalPoint());
}

} // namespace Cindral::Config
