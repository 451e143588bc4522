#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Takes the registered mission-end dialog away (nothing without one); done at once.
class StepUIDungeonEventEndHide : public Blackbox::Steps::Step {
public:
    StepUIDungeonEventEndHide() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
