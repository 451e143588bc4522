#pragma once

#include "blackbox/Step.h"

namespace Cindral::Dungeon::Timelines {

// Refreshes the awakening-level slots of the interface; done at once. Here: it notes the call.
class StepUIDungeonAwakeSlotsRefresh : public Blackbox::Steps::Step {
public:
    StepUIDungeonAwakeSlotsRefresh() { SetInstant(); }

protected:
    void Start() override;
    void End() override {}
};

} // namespace Cindral::Dungeon::Timelines
