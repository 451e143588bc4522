#pragma once

#include "timelines/StepINodeObstacleSwitch.h"

namespace Cindral::Dungeon::Timelines {

// Switches on the unit's collision parts on the obstacle layers (see StepINodeObstacleSwitch).
class StepINodeObstacleEnable : public StepINodeObstacleSwitch {
public:
    explicit StepINodeObstacleEnable(Entities::INode* node);
};

} // namespace Cindral::Dungeon::Timelines
