#pragma once

#include "timelines/StepINodeObstacleSwitch.h"

namespace Cindral::Dungeon::Timelines {

// Switches off the unit's collision parts on the obstacle layers (see StepINodeObstacleSwitch).
class StepINodeObstacleDisable : public StepINodeObstacleSwitch {
public:
    explicit StepINodeObstacleDisable(Entities::INode* node);
};

} // namespace Cindral::Dungeon::Timelines
