/*
 * Runs a first-in, first-out queue of steps: Append adds at the back, Update plays from the front
 * and removes a step only after its Execute has returned true. Destroy empties the queue but
 * leaves the pointer to the last appended step alone.
 */
#include "blackbox/TimelineSubLayer.h"

#include "blackbox/IStep.h"
#include "platform/core/Log.h"

#include <exception>
#include <utility>

namespace Cindral::Dungeon::Blackbox::Timelines {

using Brasswick::Engine::Log;

void TimelineSubLayer::Append(std::shared_ptr<Steps::IStep> step)
{
    if (!step) {
        Log::Warning("[Timeline] a null step was appended; ignored");
        return;
    }
    steps.push_back(step);
    lastStep = std::move(step);
}

void TimelineSubLayer::Update(float delta)
{
    while (!steps.empty()) {
        // A copy: the step may append to this queue (or destroy the timeline) while it plays.
        const std::shared_ptr<Steps::IStep> head = steps.front();
        bool done = false;
        try {
            // Steps that complete in the same frame each receive the full delta, not what the one
            // before left over.
            done = head->Execute(delta);
        } catch (const std::exception& error) {
            Log::Exception(std::string("[Timeline] step failed: ") + error.what(), head->ToString());
            return;
        } catch (...) {
            Log::Exception("[Timeline] step failed: unknown exception", head->ToString());
            return;
        }
        if (!done) {
            return;
        }
        // The step may have cleared the queue while it ran, for instance through Destroy; popping
        // then would hit an empty queue or drop a step that has not played.
        if (steps.empty() || steps.front() != head) {
            return;
        }
        steps.pop_front();
    }
}

void TimelineSubLayer::Destroy()
{
    std::deque<std::shared_ptr<Steps::IStep>> queued;
    // Swapped out first, so that a step appending during its own Destroy does not disturb the loop
    // below.
    queued.swap(steps);
    for (const std::shared_ptr<Steps::IStep>& step : queued) {
        step->Destroy();
    }
}

std::string TimelineSubLayer::ToString() const
{
    return "TimelineSubLayer " + TimelineConfig::ToString(subLayer);
}

} // namespace Cindral::Dungeon::Blackbox::Timelines
