#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Brings up the mission-end dialog (UIExploEventEnd) ahead of its page; done at once. It notes
// "StepUIDungeonEventEndShow", then calls the registered dialog (nothing without one).
class StepUIDungeonEventEndShow : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventEndShow() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
