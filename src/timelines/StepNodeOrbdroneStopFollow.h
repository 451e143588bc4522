#pragma once

#include "timelines/StepNodeOrbdroneFollowSwitch.h"

namespace Cindral::Dungeon::Timelines {

// Turns the drone's following off when it plays.
class StepNodeOrbdroneStopFollow : public StepNodeOrbdroneFollowSwitch {
public:
    explicit StepNodeOrbdroneStopFollow(Entities::NodeOrbdrone* drone) : StepNodeOrbdroneFollowSwitch(drone, false) {}
};

} // namespace Cindral::Dungeon::Timelines
