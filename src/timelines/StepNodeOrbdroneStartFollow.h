#pragma once

#include "timelines/StepNodeOrbdroneFollowSwitch.h"

namespace Cindral::Dungeon::Timelines {

// Turns the drone's following on when it plays.
class StepNodeOrbdroneStartFollow : public StepNodeOrbdroneFollowSwitch {
public:
    explicit StepNodeOrbdroneStartFollow(Entities::NodeOrbdrone* drone) : StepNodeOrbdroneFollowSwitch(drone, true) {}
};

} // namespace Cindral::Dungeon::Timelines
