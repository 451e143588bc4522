#pragma once

#include "blackbox/TimelineConfig.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Blackbox::Timelines {

class TimelineLayer;

// The global sequencer of presentation: one first-in first-out queue of steps per lane and
// sub-lane, every queue playing side by side.
class Timeline {
public:
    Timeline();
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Creates every named lane in declaration order, then registers the console's "Steps".
    void Initialize();
    // Created (with its three sub-lanes) and added at the end when missing.
    TimelineLayer& GetLayer(TimelineConfig::LAYER layer);
    // In creation order.
    const std::vector<std::unique_ptr<TimelineLayer>>& GetLayers() const { return layers; }
    // A step factory is replaced by its product now. A null step is ignored with a warning.
    void Append(std::shared_ptr<Steps::IStep> step, TimelineConfig::LAYER layer,
                TimelineConfig::SUB_LAYER subLayer);
    // True when no sub-lane of any lane holds a step.
    bool IsEmpty() const;
    void Update(float delta);
    // Destroys every lane, then forgets them.
    void Destroy();
    // The debug text of the "Steps" console command.
    std::string LogSteps();

private:
    std::vector<std::unique_ptr<TimelineLayer>> layers;
    std::unordered_map<TimelineConfig::LAYER, TimelineLayer*> index;
};

} // namespace Cindral::Dungeon::Blackbox::Timelines
