/*
 * Answers the questions a search of destroyables asks: which ones to consider, at which points to
 * aim, and how many points must be seen. The minimum is fetched on first use and cached in the
 * search object. The other answers are worked out on each call.
 */
#include "grid/TargetDestroyableSearch.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "saves/GameplayConfig.h"

namespace Cindral::Dungeon::Grids {

TargetDestroyableSearch::TargetDestroyableSearch(Entities::INodeSkillable* source,
                                                 std::shared_ptr<const ITargetResearcher> researcher)
    : TargetSearchOnlyTarget(source, std::move(researcher))
{
}

TargetDestroyableSearch::~TargetDestroyableSearch() = default;

int TargetDestroyableSearch::GetFieldOfViewMinimumPoints() const
{
    // Read once per search: it is asked for every candidate and every cell.
    if (!minimumPoints) {
        if (const Boot::GameplayConfig* config = Boot::GameplayConfig::Get()) {
            minimumPoints = config->fieldOfViewMinimumPoints;
        } else {
            Brasswick::Engine::Log::Warning("No gameplay configuration is loaded: a target is seen with 1 point");
            // The fallback is cached too, so a configuration loaded later is not picked up by this
            // search, and the warning is logged once per search object.
            minimumPoints = 1;
        }
    }
    return *minimumPoints;
}

std::vector<glm::vec3> TargetDestroyableSearch::GetDestinationSearchPoints(Entities::INodeDestroyable* target) const
{
    return PointsOn(*target, target->GetHitPoints());
}

std::optional<glm::vec3> TargetDestroyableSearch::GetDefaultRelativePoint(Entities::INodeDestroyable* target) const
{
    // A null target and one without a default hit point give the same answer: no point.
    const auto* point = target ? target->GetDefaultHitPoint() : nullptr;
    if (!point) return std::nullopt;
    return OffsetFromObject(*target, point);
}

std::vector<Entities::INodeDestroyable*> TargetDestroyableSearch::GetAllCandidates() const
{
    return Config::SearchINodeDestroyableFactory::GetAllTargetable();
}

} // namespace Cindral::Dungeon::Grids
