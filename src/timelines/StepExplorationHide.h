#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Hides the exploration: deactivates the mission's root object (DungeonManager::go), when there
// is one; done at once.
class StepExplorationHide : public Blackbox::Steps::Step {
public:
    StepExplorationHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
