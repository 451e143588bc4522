/*
 * Runs the method at start, then counts its own wait, which hides the base field of the same name.
 */
#include "blackbox/StepCallMethod.h"

namespace Cindral::Dungeon::Blackbox::Steps {

void StepCallMethod::Start()
{
    if (method) {
        method();
    }
}

bool StepCallMethod::Update(float deltaTime)
{
    currentWaitTime += deltaTime;
    return currentWaitTime >= waitTime;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
