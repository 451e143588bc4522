#pragma once

#include "ai/GetTargetsWithMove.h"
#include "entities/Node.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/TargetAction.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::AI {

// Runs the skill's search from every candidate move that has a path, looking the candidate's
// way, and makes one plan per result holding that move. Shared by the move searches whose
// only difference is the kind of search object.
template <class Search>
void AddPlansFromCandidates(Search& search, const std::shared_ptr<Data::ISkill>& skill,
    const std::vector<GetTargetsWithMove::SearchInfo>& candidates,
    std::vector<std::shared_ptr<Grids::TargetAction>>& plans)
{
    for (const auto& info : candidates) {
        if (!info.path || !info.destination || !info.LookAt) continue;
        search.SetLookAt(info.LookAt->node->Position());
        search.SetOrigin(info.destination->node);
        search.SearchTarget(false);
        for (const auto& result : search.GetTargets()) {
            auto plan = std::make_shared<Grids::TargetAction>(skill, result);
            plan->AddMove(info.path, info.destination);
            plans.push_back(std::move(plan));
        }
    }
}

} // namespace Cindral::Dungeon::AI
