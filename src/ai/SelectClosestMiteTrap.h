#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The plan whose first swarm trap stands nearest the unit's centre; the later of equals.
class SelectClosestMiteTrap : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
