/*
 * Makes a routine wait by comparing the real-time clock with a target fixed at construction.
 */
#include "framework/Utils/CustomWaitForSeconds.h"

#include "framework/Utils/NumberText.h"
#include "platform/core/Time.h"

namespace Brasswick::Utils {

// Made at 12.5 with 2 seconds, the target is 14.5. Zero or negative seconds give a target already
// reached, so the first check ends the wait.
CustomWaitForSeconds::CustomWaitForSeconds(float seconds) : waitTime(Engine::Time::RealtimeSinceStartup() + seconds) {}

bool CustomWaitForSeconds::KeepWaiting() { return Engine::Time::RealtimeSinceStartup() < waitTime; }

std::string CustomWaitForSeconds::ToString() const
{
    return "CustomWaitForSeconds " + NumberText::Of(Engine::Time::RealtimeSinceStartup()) + "/" +
           NumberText::Of(waitTime);
}

} // namespace Brasswick::Utils
