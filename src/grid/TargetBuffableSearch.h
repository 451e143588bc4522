#pragma once

#include "grid/TargetBuffableInfo.h"
#include "grid/TargetSearch.h"

namespace Cindral::Dungeon::Grids {

// The search of buffs: the active buff carriers, aimed at their model's hit points.
class TargetBuffableSearch
    : public TargetSearch<Entities::INodeSkillable, Entities::INodeBuffable, TargetBuffableInfo> {
public:
    TargetBuffableSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetBuffableSearch() override;

    // Only that entity is examined.
    TargetBuffableSearch& SetOnlyTarget(Entities::INodeBuffable* target);

    // The rule's flag, and only for a source that can move.
    bool AllowMovementWhenCover() const override;
    int GetFieldOfViewMinimumPoints() const override { return 1; }
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeBuffable* target) const override;
    std::vector<Entities::INodeBuffable*> GetSearchableElements() const override;
    std::shared_ptr<TargetBuffableInfo> CreateInfo(GridNode* searchNode, Entities::INodeBuffable* target,
                                                   const std::vector<glm::vec3>& relativePoints) override;

private:
    Entities::INodeBuffable* onlyTarget = nullptr;
};

} // namespace Cindral::Dungeon::Grids
