#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The plan whose target (destroyable, collectable or trap) is nearest the unit, centre to
// centre; the later of equals.
class SelectClosestTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
