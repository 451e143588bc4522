/*
 * Calls StartFollow or StopFollow by a flag fixed at construction; the drone is looked up through
 * its handle only when the step plays, and a null result calls neither.
 */
#include "timelines/StepNodeOrbdroneFollowSwitch.h"

#include "entities/NodeOrbdrone.h"

namespace Cindral::Dungeon::Timelines {

StepNodeOrbdroneFollowSwitch::StepNodeOrbdroneFollowSwitch(Entities::NodeOrbdrone* drone, bool follow)
    : drone(drone), follow(follow)
{
    SetInstant();
}

void StepNodeOrbdroneFollowSwitch::Start()
{
    Entities::NodeOrbdrone* target = drone.Get();
    if (!target) return;
    if (follow) {
        target->StartFollow();
    } else {
        target->StopFollow();
    }
}

} // namespace Cindral::Dungeon::Timelines
