/*
 * Chooses the best cone over the pairings of candidate cell and direction. The base's move-range
 * flood fills searchInfos, a single sweep gathers the targets of each pair, and the scores yield
 * one winner. Its pair index is split back into cell and direction, the search is run again from
 * there, and the plan gets the move to that cell.
 */
#include "ai/GetTargetsInRangeWithMoveSkillCone.h"

#include "ai/ConeDirections.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableSearch.h"

#include <array>
#include <vector>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine GetTargetsInRangeWithMoveSkillCone::GetSearchInfos()
{
    AddMoveRangeSearchInfos();
    co_return;
}

void GetTargetsInRangeWithMoveSkillCone::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    Entities::Node* node = unit ? unit->Get() : nullptr;
    const auto rule = DefaultRule();
    if (!unit || !node || !rule) return;
    auto* self = dynamic_cast<Entities::INodeDestroyable*>(unit);
    // Added to each cell's position, so the directions start from where the unit's centre would be
    // after the move.
    const glm::vec3 offset = node->GetCenterOffset();
    // Every reachable cell and direction is weighed in one sweep, which gathers the candidates
    // once; only the winner's search is run for the plan.
    std::vector<const SearchInfo*> infos;
    // Runs in step with infos: points[i] holds the aim points from the cell of infos[i], so a
    // skipped candidate must be left out of both.
    std::vector<std::array<glm::vec3, ConeDirections::count>> points;
    for (const SearchInfo& info : searchInfos) {
        if (!info.path || !info.destination) continue;
        infos.push_back(&info);
        points.push_back(ConeDirections::LookAts(info.destination->node->Position() + offset));
    }
    std::vector<Grids::TargetSearchBase::SweepOrigin> origins;
    origins.reserve(infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) origins.push_back({infos[i]->destination->node, points[i]});
    Grids::TargetDestroyableSearch sweep(unit, rule);
    if (self) sweep.AddExcludedTarget(self);
    std::vector<std::vector<Entities::INode*>> found;
    sweep.Sweep(origins, found);
    // Cells in candidate order, then directions in index order; ties keep the earlier.
    std::size_t bestPair = found.size();
    int bestEnemies = 0;
    for (std::size_t pair = 0; pair < found.size(); ++pair) {
        const int enemies = ConeDirections::Score(found[pair], *unit);
        if (enemies > bestEnemies) {
            bestPair = pair;
            bestEnemies = enemies;
        }
    }
    // found.size() means that no pair scored above 0, which also covers an empty candidate list.
    if (bestPair == found.size()) return;
    // The pairs run through all directions of one cell before the next: with 20 directions, pair
    // 47 is cell 2 (47 / 20) and direction 7 (47 % 20).
    const std::size_t cell = bestPair / ConeDirections::count;
    const SearchInfo* bestInfo = infos[cell];
    const glm::vec3 bestPoint = points[cell][bestPair % ConeDirections::count];
    auto best = std::make_shared<Grids::TargetDestroyableSearch>(unit, rule);
    if (self) best->AddExcludedTarget(self);
    best->SetLookAt(bestPoint);
    best->SetOrigin(bestInfo->destination->node);
    best->SearchTarget(false);
    auto plan = std::make_shared<Grids::TargetAction>(skill, best, bestPoint);
    plan->AddMove(bestInfo->path, bestInfo->destination);
    targetActions.push_back(std::move(plan));
}

} // namespace Cindral::Dungeon::AI
