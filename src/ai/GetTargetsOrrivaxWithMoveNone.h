#pragma once

#include "ai/GetTargetsWithMove.h"

#include <unordered_set>

namespace Cindral::Dungeon::AI {

// A move plan per position of the Orrivax boss's move markers the unit can reach: the flood
// looks as far as there are marker cells. None without the boss.
class GetTargetsOrrivaxWithMoveNone : public GetTargetsWithMove {
public:
    const std::unordered_set<Grids::GridNode*>& GetAvailableGridNodes() const { return availableGridNodes; }

protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;

    // The walking grid's cells under the markers, rebuilt at each search.
    std::unordered_set<Grids::GridNode*> availableGridNodes;
};

} // namespace Cindral::Dungeon::AI
