#pragma once

#include "platform/input/DeviceEvent.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Brasswick::Engine {

// Input queued for given frames (Time::FrameCount values): tests and demos drive the devices
// with it, and the devices take it exactly as they take the window's events, after them.
class ScriptedInput {
public:
    static constexpr std::size_t kMaxQueued = 65536;

    // False (and nothing queued) when the queue is full.
    bool Queue(std::int64_t frame, DeviceEvent event);
    // Short forms: a key or mouse click pressed in `frame` and released in the next one.
    void TapKey(std::int64_t frame, KeyCode key);
    void Click(std::int64_t frame, int button, glm::vec2 position);

    // The events due at `frame` (and any left from earlier frames), in queue order.
    std::vector<DeviceEvent> Take(std::int64_t frame);
    std::size_t Pending() const { return count; }
    void Clear();

private:
    std::map<std::int64_t, std::vector<DeviceEvent>> queued;
    std::size_t count = 0;
};

} // namespace Brasswick::Engine
