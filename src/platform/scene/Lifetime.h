#pragma once

namespace Brasswick::Engine {

// The shared control block behind every handle to a scene object or component. The object
// owns one and clears `alive` when it is really destroyed; handles keep the block, never the
// object, so a handle outlives its target and then reads as null.
class Lifetime {
public:
    bool IsAlive() const { return alive; }
    void End() { alive = false; }

private:
    bool alive = true;
};

} // namespace Brasswick::Engine
