#pragma once

#include "grid/TargetInteractiveInfo.h"
#include "grid/TargetSearch.h"

namespace Cindral::Dungeon::Grids {

// The search of map objects a unit acts on: all of them, aimed at their model's hit points.
class TargetInteractiveSearch
    : public TargetSearch<Entities::INodeSkillable, Entities::INodeInteractive, TargetInteractiveInfo> {
public:
    TargetInteractiveSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetInteractiveSearch() override;

    // Only that entity is examined.
    TargetInteractiveSearch& SetOnlyTarget(Entities::INodeInteractive* target);

    // The rule's flag, and only for a source that can move.
    bool AllowMovementWhenCover() const override;
    int GetFieldOfViewMinimumPoints() const override { return 1; }
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeInteractive* target) const override;
    std::vector<Entities::INodeInteractive*> GetSearchableElements() const override;
    std::shared_ptr<TargetInteractiveInfo> CreateInfo(GridNode* searchNode, Entities::INodeInteractive* target,
                                                   const std::vector<glm::vec3>& relativePoints) override;

private:
    Entities::INodeInteractive* onlyTarget = nullptr;
};

} // namespace Cindral::Dungeon::Grids
