#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Takes the mission-end dialog away; done at once. It notes "StepUIDungeonEventEndHide", then
// calls the registered dialog (nothing without one).
class StepUIDungeonEventEndHide : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventEndHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
