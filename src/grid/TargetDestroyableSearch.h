#pragma once

#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetSearchOnlyTarget.h"

#include <optional>

namespace Cindral::Dungeon::Grids {

// The search of every attack, heal and ability aimed at units and props: the targetable
// destroyables, aimed at their hit points.
class TargetDestroyableSearch
    : public TargetSearchOnlyTarget<TargetDestroyableSearch, Entities::INodeDestroyable, TargetDestroyableInfo> {
public:
    TargetDestroyableSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetDestroyableSearch() override;

    // The gameplay configuration's minimum; 1 without a loaded one (with one warning).
    int GetFieldOfViewMinimumPoints() const override;
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::INodeDestroyable* target) const override;
    // The default hit point, relative to the target's scene object, when it has one.
    std::optional<glm::vec3> GetDefaultRelativePoint(Entities::INodeDestroyable* target) const override;

protected:
    std::vector<Entities::INodeDestroyable*> GetAllCandidates() const override;

private:
    mutable std::optional<int> minimumPoints;
};

} // namespace Cindral::Dungeon::Grids
