#pragma once

#include "ai/GetTargets.h"

#include <functional>

namespace Cindral::Dungeon::Grids {
class TargetDestroyableInfo;
}

namespace Cindral::Dungeon::AI {

// A search from where the unit stands: the subclass builds the plans, this base filters them
// and answers in the same update.
class GetTargetsInRange : public GetTargets {
protected:
    Brasswick::Engine::TaskStatus OnUpdate() override;
    virtual void GetTargetActions() = 0;
    // A target plan per result of the skill's destroyable search from where the unit stands
    // (the melee lock waived on `ignoreMelee`) that `keep` accepts (every one without it).
    void AddTargetPlansFromHere(bool ignoreMelee, const std::function<bool(const Grids::TargetDestroyableInfo&)>& keep = {});
};

} // namespace Cindral::Dungeon::AI
