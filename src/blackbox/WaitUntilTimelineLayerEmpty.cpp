/*
 * Looks up one lane of the manager's current timeline on each check; without a timeline the wait
 * ends at once.
 */
#include "blackbox/WaitUntilTimelineLayerEmpty.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"

namespace Cindral::Dungeon::Blackbox {

bool WaitUntilTimelineLayerEmpty::KeepWaiting()
{
    Timelines::Timeline* timeline = BlackboxManager::GetTimeline();
    return timeline && !timeline->GetLayer(layer).IsEmpty();
}

} // namespace Cindral::Dungeon::Blackbox
