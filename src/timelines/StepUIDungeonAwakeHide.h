#pragma once

#include "timelines/StepUIDungeonAwakeGauge.h"

namespace Cindral::Dungeon::Timelines {

// Hides the awakening gauge; done at once.
class StepUIDungeonAwakeHide : public StepUIDungeonAwakeGauge {
protected:
    void Start() override;
};

} // namespace Cindral::Dungeon::Timelines
