#pragma once

#include "grid/TargetNodeMitesTrapInfo.h"
#include "grid/TargetSearch.h"

namespace Cindral::Dungeon::Grids {

// The search of a swarm for the free traps it can reach, looking from where it stands.
class TargetNodeMitesTrapInfoSearch
    : public TargetSearch<Entities::INodeSkillable, Entities::NodeMitesTrap, TargetNodeMitesTrapInfo> {
public:
    TargetNodeMitesTrapInfoSearch(Entities::INodeSkillable* source, std::shared_ptr<const ITargetResearcher> researcher);
    ~TargetNodeMitesTrapInfoSearch() override;

    int GetFieldOfViewMinimumPoints() const override { return 1; }
    std::vector<glm::vec3> GetDestinationSearchPoints(Entities::NodeMitesTrap* target) const override;
    std::vector<Entities::NodeMitesTrap*> GetSearchableElements() const override;
    std::shared_ptr<TargetNodeMitesTrapInfo> CreateInfo(GridNode* searchNode, Entities::NodeMitesTrap* target,
                                                        const std::vector<glm::vec3>& relativePoints) override;
};

} // namespace Cindral::Dungeon::Grids
