#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Shows the exploration: activates the mission's root object (DungeonManager::go), when there
// is one; done at once.
class StepExplorationShow : public Blackbox::Steps::Step {
public:
    StepExplorationShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
