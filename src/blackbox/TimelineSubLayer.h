#pragma once

#include "blackbox/TimelineConfig.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Blackbox::Timelines {

// One queue of the timeline: plays its steps strictly one after the other.
class TimelineSubLayer {
public:
    explicit TimelineSubLayer(TimelineConfig::SUB_LAYER subLayer) : subLayer(subLayer) {}
    TimelineSubLayer(const TimelineSubLayer&) = delete;
    TimelineSubLayer& operator=(const TimelineSubLayer&) = delete;

    TimelineConfig::SUB_LAYER GetSubLayerNumber() const { return subLayer; }
    void Append(std::shared_ptr<Steps::IStep> step);
    // Head first; the head is the step being played.
    const std::deque<std::shared_ptr<Steps::IStep>>& GetSteps() const { return steps; }
    std::size_t GetNbSteps() const { return steps.size(); }
    // The step appended last, kept after it completed; null before the first append.
    const std::shared_ptr<Steps::IStep>& GetLastStep() const { return lastStep; }
    // Plays the head, and every following one in the same frame while they complete. A step
    // that throws is logged and stays at the head, to be played again next frame.
    void Update(float delta);
    // Destroys every queued step in queue order, then empties the queue.
    void Destroy();
    std::string ToString() const;

private:
    TimelineConfig::SUB_LAYER subLayer;
    std::deque<std::shared_ptr<Steps::IStep>> steps;
    std::shared_ptr<Steps::IStep> lastStep;
};

} // namespace Cindral::Dungeon::Blackbox::Timelines
