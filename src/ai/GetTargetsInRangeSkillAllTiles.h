#pragma once

#include "ai/GetTargetsInRange.h"
#include "ai/SharedTargetAction.h"

#include <memory>

namespace Cindral::Dungeon::AI {

// Where to stand to strike the chosen plan's target: for each cell around it within the skill's
// reach on which the unit may stand, a plan per hit from there, with that cell as destination
// and no path. Cells out of this turn's walk are offered too: the plans suit the actions that
// go to a cell without walking (teleports, jumps).
class GetTargetsInRangeSkillAllTiles : public GetTargetsInRange {
public:
    void LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields) override;

protected:
    void GetTargetActions() override;

    std::shared_ptr<SharedTargetAction> sharedTargetAction;
};

} // namespace Cindral::Dungeon::AI
