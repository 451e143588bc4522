#pragma once

#include "timelines/StepUIDungeonAwakeGauge.h"

namespace Cindral::Dungeon::Timelines {

// Shows the awakening gauge, refreshed from the mission's gauge; done at once.
class StepUIDungeonAwakeShow : public StepUIDungeonAwakeGauge {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
