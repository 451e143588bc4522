/*
 * Looks the drone up through its handle when the step plays and calls StartFollow, or does nothing
 * if it is gone.
 */
#include "timelines/StepNodeOrbdroneStartFollow.h"

#include "entities/NodeOrbdrone.h"

namespace Cindral::Dungeon::Timelines {

StepNodeOrbdroneStartFollow::StepNodeOrbdroneStartFollow(Entities::NodeOrbdrone* drone) : drone(drone)
{
    SetInstant();
}

void StepNodeOrbdroneStartFollow::Start()
{
    if (Entities::NodeOrbdrone* target = drone.Get()) target->StartFollow();
}

} // namespace Cindral::Dungeon::Timelines
