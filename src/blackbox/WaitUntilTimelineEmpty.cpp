/*
 * Asks the manager for its timeline on each check; a null timeline ends the wait just as an empty
 * one does.
 */
#include "blackbox/WaitUntilTimelineEmpty.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"

namespace Cindral::Dungeon::Blackbox {

const std::shared_ptr<WaitUntilTimelineEmpty> WaitUntilTimelineEmpty::Default =
    std::make_shared<WaitUntilTimelineEmpty>();

bool WaitUntilTimelineEmpty::KeepWaiting()
{
    const Timelines::Timeline* timeline = BlackboxManager::GetTimeline();
    return timeline && !timeline->IsEmpty();
}

} // namespace Cindral::Dungeon::Blackbox
