#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// Every plan of the skill from every cell the unit can reach this turn, staying put included.
class GetTargetsInRangeWithMoveSkill : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
};

} // namespace Cindral::Dungeon::AI
