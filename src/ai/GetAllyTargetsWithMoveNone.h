#pragma once

#include "ai/GetTargetsWithMove.h"

namespace Cindral::Dungeon::AI {

// An approach plan per ally of the unit's side (active, alive, the unit itself left out): the
// reached cell nearest the ally's footprint, walked toward as far as this turn allows. The walk
// starts by stepping back from that cell, so the unit never ends on it while it is two or
// more steps away.
class GetAllyTargetsWithMoveNone : public GetTargetsWithMove {
protected:
    Brasswick::Engine::Routine GetSearchInfos() override;
    void GetTargetActions() override;
};

} // namespace Cindral::Dungeon::AI
