/*
 * Captures the awaited step in the constructor, then polls its completion on each update. With no
 * timeline or no step captured, the first update ends the wait.
 */
#include "blackbox/StepWaitLastStepLayer.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"

namespace Cindral::Dungeon::Blackbox::Steps {

using Timelines::TimelineConfig;

StepWaitLastStepLayer::StepWaitLastStepLayer(TimelineConfig::LAYER layer, TimelineConfig::SUB_LAYER subLayer)
    : layer(layer), subLayer(subLayer)
{
    if (Timelines::Timeline* timeline = BlackboxManager::GetTimeline()) {
        // The shared pointer keeps the step alive even if its sub-lane lets go of it, so it can
        // still be polled.
        step = timeline->GetLayer(layer).GetLastStep(subLayer);
    }
}

std::string StepWaitLastStepLayer::ToString() const
{
    return Step::ToString() + " wait for " + TimelineConfig::ToString(layer) + " sub " +
           TimelineConfig::ToString(subLayer) + " step : " + (step ? step->ToString() : std::string());
}

bool StepWaitLastStepLayer::Update(float)
{
    return !step || step->IsCompleted();
}

} // namespace Cindral::Dungeon::Blackbox::Steps
