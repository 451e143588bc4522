/*
 * Counts the steps of the sub-lane afresh on every update, so steps appended while this waits
 * prolong the wait. With no timeline it ends on the first update.
 */
#include "blackbox/StepWaitLayer.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

using Timelines::TimelineConfig;

std::string StepWaitLayer::ToString() const
{
    return Step::ToString() + " wait for " + TimelineConfig::ToString(layer) + " sub " +
           TimelineConfig::ToString(subLayer);
}

bool StepWaitLayer::Update(float)
{
    Timelines::Timeline* timeline = BlackboxManager::GetTimeline();
    return !timeline || timeline->GetLayer(layer).GetNbSteps(subLayer) == 0;
}

} // namespace Cindral::Dungeon::Blackbox::Steps
