/*
 * Declares the hooks through which the shared target search works on tactical point holders: which
 * entities to examine, which of their points to look at, how many points are needed and how a
 * result is built.
 */
#pragma once

#include "grid/TargetSearch.h"
#include "grid/TargetTacticalPointCollectableInfo.h"

namespace Cindral::Dungeon::Grids {

// The search of a collector for the holders of tactical points it can collect from, looking
// from its centre.
class TargetTacticalPointCollectableSearch
    : public TargetSearch<Entities::INodeHacker, Entities::INodeTacticalPointCollectable,
                          TargetTacticalPointCollectableInfo> {
public:
    TargetTacticalPointCollectableSearch(Entities::INodeHacker* source,
                                         std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetTacticalPointCollectableSearch() override;

    // One point is the lowest useful threshold, so a holder need not show all its hit points.
    int GetFieldOfViewMinimumPoints() const override { return 1; }
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeTacticalPointCollectable* target) const override;
    std::vector<Entities::INodeTacticalPointCollectable*> GetSearchableElements() const override;
    // The search node is part of the inherited signature; the result does not keep it.
    std::shared_ptr<TargetTacticalPointCollectableInfo> CreateInfo(
        GridNode* searchNode, Entities::INodeTacticalPointCollectable* target,
        const std::vector<glm::vec3>& relativePoints) override;
};

} // namespace Cindral::Dungeon::Grids
