/*
 * Sets up and feeds a search for swarm traps. The constructor fixes the origin and look-at point
 * from the source. The available traps are the candidates, and each record is created with the
 * search's own source and rule.
 */
#include "grid/TargetNodeMitesTrapInfoSearch.h"

#include "entities/INodeSkillable.h"
#include "helpers/SearchNodeMitesTrapFactory.h"

namespace Cindral::Dungeon::Grids {

TargetNodeMitesTrapInfoSearch::TargetNodeMitesTrapInfoSearch(Entities::INodeSkillable* source,
                                                             std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearch(source, std::move(researcher))
{
    // A null source stays null through the cast and still reaches SetOrigin; only the look-at
    // needs a position and is skipped.
    SetOrigin(static_cast<const Entities::INode*>(source));
    if (source) SetLookAt(source->GetPosition());
}

TargetNodeMitesTrapInfoSearch::~TargetNodeMitesTrapInfoSearch() = default;

std::vector<glm::vec3> TargetNodeMitesTrapInfoSearch::GetDestinationSearchPoints(Entities::NodeMitesTrap* target) const
{
    return PointsOn(*target, target->GetHitPoints());
}

std::vector<Entities::NodeMitesTrap*> TargetNodeMitesTrapInfoSearch::GetSearchableElements() const
{
    return Config::SearchNodeMitesTrapFactory::GetAllAvailable();
}

std::shared_ptr<TargetNodeMitesTrapInfo> TargetNodeMitesTrapInfoSearch::CreateInfo(
    GridNode*, Entities::NodeMitesTrap* target, const std::vector<glm::vec3>& relativePoints)
{
    auto info = std::make_shared<TargetNodeMitesTrapInfo>(Source(), target, relativePoints);
    // The record's constructor takes no rule; without this call it would keep a null one.
    info->SetResearcher(GetResearcher());
    return info;
}

} // namespace Cindral::Dungeon::Grids
