#pragma once

#include "ai/GetTargetsMitesTrapWithMove.h"

namespace Cindral::Dungeon::AI {

// A swarm plans its way to every free swarm trap: for each, the reached cell (flood of 40)
// nearest to the trap's cell, the earlier reached on ties; the path is cut back to this turn's
// reach (to the cell one step away when even that is beyond it). One plan per trap, its
// destination the cell nearest the trap.
class GetTargetsMitesTrapWithMoveNone : public GetTargetsMitesTrapWithMove {
public:
    static constexpr float FLOOD_DISTANCE = 40.0f;

protected:
    void GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
