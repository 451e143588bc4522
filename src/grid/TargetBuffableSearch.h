#pragma once

#include "grid/TargetBuffableInfo.h"
#include "grid/TargetSearchOnlyTarget.h"

namespace Cindral::Dungeon::Grids {

// The search of buffs: the active buff carriers, aimed at their model's "_HIT_" points.
class TargetBuffableSearch
    : public TargetSearchOnlyTarget<TargetBuffableSearch, Entities::INodeBuffable, TargetBuffableInfo> {
public:
    TargetBuffableSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetBuffableSearch() override;

    int GetFieldOfViewMinimumPoints() const override { return 1; }
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeBuffable* target) const override;

protected:
    std::vector<Entities::INodeBuffable*> GetAllCandidates() const override;
};

} // namespace Cindral::Dungeon::Grids
