#pragma once

#include "ai/SelectTarget.h"

namespace Cindral::Dungeon::AI {

// The plan on the target with the most health; the later of equals.
class SelectHighestLifeTarget : public SelectTarget {
protected:
    void ChooseTarget() override;
};

} // namespace Cindral::Dungeon::AI
