#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// One move plan toward the reached cell farthest from the unit, walked as far as this turn
// allows (stepping back from that cell first).
class GetRandomTargetsInRangeWithMoveNone : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
