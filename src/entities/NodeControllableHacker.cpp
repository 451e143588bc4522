/*
 * Gives a unit its collector side without keeping state of its own: the researcher, its reach and
 * the per-turn count are read from the record on each call. The count goes through Record(), while
 * the researcher needs HackerRecord(), which throws when the record is of another type.
 */
#include "entities/NodeControllableHacker.h"

#include "config/IntExtensions.h"
#include "entities/NodeControllableHackerData.h"
#include "grid/AreaRange.h"
#include "grid/TargetResearcherLumivell.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

NodeControllableHackerData& NodeControllableHacker::HackerRecord() const
{
    auto* record = dynamic_cast<NodeControllableHackerData*>(&Record());
    if (!record) throw std::logic_error("Unit " + Describe() + " has no collector record");
    return *record;
}

std::shared_ptr<Grids::ITargetResearcher> NodeControllableHacker::GetTargetResearcher() const
{
    return HackerRecord().lumivellRadius;
}

float NodeControllableHacker::GetRadiusMax() const
{
    const auto& researcher = HackerRecord().lumivellRadius;
    // No researcher and a researcher without an area range both end in a radius of 0.
    const Grids::AreaRange* area = researcher ? researcher->GetAreaRange() : nullptr;
    return area ? area->GetRange().Max() : 0.0f;
}

void NodeControllableHacker::Collect(int nb)
{
    // Held to the int range: the commander has no cap.
    Record().nbCollectThisTurn = Boot::IntExtensions::SaturatedAdd(Record().nbCollectThisTurn, nb);
}

int NodeControllableHacker::GetNbCollect() const
{
    return Record().nbCollectThisTurn;
}

void NodeControllableHacker::ResetCollect()
{
    Record().nbCollectThisTurn = 0;
}

bool NodeControllableHacker::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The cast also succeeds for records derived from the collector's.
    return dynamic_cast<const NodeControllableHackerData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
