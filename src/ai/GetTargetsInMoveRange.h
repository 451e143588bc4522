#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// A move plan per cell the unit can stand on within this turn's reach, staying put included.
class GetTargetsInMoveRange : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
