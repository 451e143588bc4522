#pragma once

#include "ai/GetTargets.h"

namespace Cindral::Dungeon::AI {

// A search from where the unit stands: the subclass builds the plans, this base filters them
// and answers in the same update.
class GetTargetsInRange : public GetTargets {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
    virtual void GetTargetActions() = 0;
};

} // namespace Cindral::Dungeon::AI
