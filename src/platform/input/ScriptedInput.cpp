/*
 * Holds events in a map ordered by frame, beside a running total that caps the queue and has to
 * follow each insertion and removal.
 */
#include "platform/input/ScriptedInput.h"

namespace Brasswick::Engine {

bool ScriptedInput::Queue(std::int64_t frame, DeviceEvent event)
{
    if (count >= kMaxQueued) return false;
    queued[frame].push_back(std::move(event));
    ++count;
    return true;
}

void ScriptedInput::TapKey(std::int64_t frame, KeyCode key)
{
    Queue(frame, DeviceEvent::Key(key, true));
    Queue(frame + 1, DeviceEvent::Key(key, false));
}

void ScriptedInput::Click(std::int64_t frame, int button, glm::vec2 position)
{
    Queue(frame, DeviceEvent::MouseMoveTo(position));
    Queue(frame, DeviceEvent::MouseButton(button, true, position));
    Queue(frame + 1, DeviceEvent::MouseButton(button, false, position));
}

std::vector<DeviceEvent> ScriptedInput::Take(std::int64_t frame)
{
    std::vector<DeviceEvent> due;
    // The map's order hands out the oldest frames first, so events of a skipped frame come before
    // the current ones.
    while (!queued.empty() && queued.begin()->first <= frame) {
        for (DeviceEvent& event : queued.begin()->second) due.push_back(std::move(event));
        // Subtracted before the erase, which destroys the vector being measured.
        count -= queued.begin()->second.size();
        queued.erase(queued.begin());
    }
    return due;
}

void ScriptedInput::Clear()
{
    queued.clear();
    count = 0;
}

} // namespace Brasswick::Engine
