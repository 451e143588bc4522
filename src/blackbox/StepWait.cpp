/*
 * Adds up frame times, so a zero wait ends on its first update.
 */
#include "blackbox/StepWait.h"

namespace Cindral::Dungeon::Blackbox::Steps {

bool StepWait::Update(float deltaTime)
{
    currentWaitTime += deltaTime;
    return currentWaitTime >= waitTime;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
