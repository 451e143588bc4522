/*
 * Holds the sub-lanes of one lane and forwards appends, queries and updates to them. The cache
 * vector owns the sub-lanes and fixes their update order, while the map finds them by number, so
 * both must change together. Every access by number goes through GetSubLayer, so even a query can
 * create a sub-lane.
 */
#include "blackbox/TimelineLayer.h"

#include "blackbox/IStep.h"
#include "blackbox/TimelineSubLayer.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::Timelines {

TimelineLayer::TimelineLayer(TimelineConfig::LAYER layer) : layer(layer)
{
    // Called only for its creating effect, so that the standard sub-lanes come first in the update
    // order.
    for (TimelineConfig::SUB_LAYER subLayer : TimelineConfig::SUB_LAYERS) {
        GetSubLayer(subLayer);
    }
}

TimelineLayer::~TimelineLayer() = default;

TimelineSubLayer& TimelineLayer::GetSubLayer(TimelineConfig::SUB_LAYER subLayer)
{
    const auto found = subLayers.find(subLayer);
    if (found != subLayers.end()) {
        return *found->second;
    }
    // Owned through unique_ptr so that the map's raw pointers stay valid when the vector grows.
    subLayersCache.push_back(std::make_unique<TimelineSubLayer>(subLayer));
    TimelineSubLayer* created = subLayersCache.back().get();
    subLayers.emplace(subLayer, created);
    return *created;
}

void TimelineLayer::Append(std::shared_ptr<Steps::IStep> step, TimelineConfig::SUB_LAYER subLayer)
{
    GetSubLayer(subLayer).Append(std::move(step));
}

const std::deque<std::shared_ptr<Steps::IStep>>& TimelineLayer::GetSteps(TimelineConfig::SUB_LAYER subLayer)
{
    return GetSubLayer(subLayer).GetSteps();
}

std::size_t TimelineLayer::GetNbSteps(TimelineConfig::SUB_LAYER subLayer)
{
    return GetSubLayer(subLayer).GetNbSteps();
}

const std::shared_ptr<Steps::IStep>& TimelineLayer::GetLastStep(TimelineConfig::SUB_LAYER subLayer)
{
    return GetSubLayer(subLayer).GetLastStep();
}

bool TimelineLayer::IsEmpty() const
{
    for (const std::unique_ptr<TimelineSubLayer>& subLayer : subLayersCache) {
        if (subLayer->GetNbSteps() > 0) {
            return false;
        }
    }
    return true;
}

void TimelineLayer::Update(float delta)
{
    // By index: a step may create a sub-lane while it plays.
    for (std::size_t index = 0; index < subLayersCache.size(); ++index) {
        subLayersCache[index]->Update(delta);
    }
}

void TimelineLayer::Destroy()
{
    // By index, so that a sub-lane added to the vector during the loop does not invalidate it and
    // is destroyed too.
    for (std::size_t index = 0; index < subLayersCache.size(); ++index) {
        subLayersCache[index]->Destroy();
    }
    // Dropped before the sub-lanes are freed, so the map never holds dangling pointers. A later
    // GetSubLayer starts again with a new sub-lane.
    subLayers.clear();
    std::vector<std::unique_ptr<TimelineSubLayer>> dead;
    dead.swap(subLayersCache);
}

std::string TimelineLayer::ToString() const
{
    return "TimelineLayer " + TimelineConfig::ToString(layer);
}

} // namespace Cindral::Dungeon::Blackbox::Timelines
