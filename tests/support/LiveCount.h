#pragma once

namespace Brasswick::Engine::Testing {

// A local that counts itself: tests put one in a coroutine frame to see when the frame dies.
struct LiveCount {
    explicit LiveCount(int& live) : live(live) { ++live; }
    ~LiveCount() { --live; }
    LiveCount(const LiveCount&) = delete;
    LiveCount& operator=(const LiveCount&) = delete;

    int& live;
};

} // namespace Brasswick::Engine::Testing
