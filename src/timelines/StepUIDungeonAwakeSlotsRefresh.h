#pragma once

#include "timelines/StepUIDungeonAwakeGauge.h"

namespace Cindral::Dungeon::Timelines {

// Redraws the awakening gauge from the mission's gauge; done at once.
class StepUIDungeonAwakeSlotsRefresh : public StepUIDungeonAwakeGauge {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
