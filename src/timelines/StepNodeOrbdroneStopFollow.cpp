/*
 * Looks the drone up through its handle when the step plays and calls StopFollow, or does nothing
 * if it is gone.
 */
#include "timelines/StepNodeOrbdroneStopFollow.h"

#include "entities/NodeOrbdrone.h"

namespace Cindral::Dungeon::Timelines {

StepNodeOrbdroneStopFollow::StepNodeOrbdroneStopFollow(Entities::NodeOrbdrone* drone) : drone(drone)
{
    SetInstant();
}

void StepNodeOrbdroneStopFollow::Start()
{
    if (Entities::NodeOrbdrone* target = drone.Get()) target->StopFollow();
}

} // namespace Cindral::Dungeon::Timelines
