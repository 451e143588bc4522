#pragma once

#include "grid/TargetInteractiveInfo.h"
#include "grid/TargetSearchOnlyTarget.h"

namespace Cindral::Dungeon::Grids {

// The search of map objects a unit acts on: all of them, aimed at their model's "_HIT_" points.
class TargetInteractiveSearch
    : public TargetSearchOnlyTarget<TargetInteractiveSearch, Entities::INodeInteractive, TargetInteractiveInfo> {
public:
    TargetInteractiveSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetInteractiveSearch() override;

    int GetFieldOfViewMinimumPoints() const override { return 1; }
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeInteractive* target) const override;

protected:
    std::vector<Entities::INodeInteractive*> GetAllCandidates() const override;
};

} // namespace Cindral::Dungeon::Grids
