#pragma once

#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetSearch.h"

namespace Cindral::Dungeon::Grids {

// The search of every attack, heal and ability aimed at units and props: the targetable
// destroyables, aimed at their hit points.
class TargetDestroyableSearch
    : public TargetSearch<Entities::INodeSkillable, Entities::INodeDestroyable, TargetDestroyableInfo> {
public:
    TargetDestroyableSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetDestroyableSearch() override;

    // Only that entity is examined, targetable or not.
    TargetDestroyableSearch& SetOnlyTarget(Entities::INodeDestroyable* target);

    // The rule's flag, and only for a source that can move.
    bool AllowMovementWhenCover() const override;
    // The gameplay configuration's minimum; 1 without a loaded one (with one warning).
    int GetFieldOfViewMinimumPoints() const override;
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeDestroyable* target) const override;
    std::vector<Entities::INodeDestroyable*> GetSearchableElements() const override;
    std::shared_ptr<TargetDestroyableInfo> CreateInfo(GridNode* searchNode, Entities::INodeDestroyable* target,
                                                      const std::vector<glm::vec3>& relativePoints) override;
    // The default hit point, relative to the target's scene object, when it has one.
    std::optional<glm::vec3> GetDefaultRelativePoint(Entities::INodeDestroyable* target) const override;

private:
    Entities::INodeDestroyable* onlyTarget = nullptr;
    mutable std::optional<int> minimumPoints;
};

} // namespace Cindral::Dungeon::Grids
