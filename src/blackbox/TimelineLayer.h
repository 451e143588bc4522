#pragma once

#include "blackbox/TimelineConfig.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Blackbox::Timelines {

class TimelineSubLayer;

// One lane of the timeline: its sub-lanes play side by side, in creation order.
class TimelineLayer {
public:
    explicit TimelineLayer(TimelineConfig::LAYER layer);
    ~TimelineLayer();
    TimelineLayer(const TimelineLayer&) = delete;
    TimelineLayer& operator=(const TimelineLayer&) = delete;

    TimelineConfig::LAYER GetLayerNumber() const { return layer; }
    // Created, and added at the end, when missing.
    TimelineSubLayer& GetSubLayer(TimelineConfig::SUB_LAYER subLayer);
    // In creation order.
    const std::vector<std::unique_ptr<TimelineSubLayer>>& GetSubLayers() const { return subLayersCache; }
    void Append(std::shared_ptr<Steps::IStep> step, TimelineConfig::SUB_LAYER subLayer);
    const std::deque<std::shared_ptr<Steps::IStep>>& GetSteps(TimelineConfig::SUB_LAYER subLayer);
    std::size_t GetNbSteps(TimelineConfig::SUB_LAYER subLayer);
    const std::shared_ptr<Steps::IStep>& GetLastStep(TimelineConfig::SUB_LAYER subLayer);
    // True when no sub-lane holds a step.
    bool IsEmpty() const;
    void Update(float delta);
    void Destroy();
    std::string ToString() const;

private:
    TimelineConfig::LAYER layer;
    std::map<TimelineConfig::SUB_LAYER, TimelineSubLayer*> subLayers;
    std::vector<std::unique_ptr<TimelineSubLayer>> subLayersCache;
};

} // namespace Cindral::Dungeon::Blackbox::Timelines
