#pragma once

#include <memory>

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

// The owner's side of that block. The block is made when the first handle is asked for, so
// the many objects nobody ever holds a handle to (floor tiles, for one) cost no allocation
// for it; a handle asked for after the end reads as null at once.
class LifetimeSource {
public:
    bool IsAlive() const { return alive; }
    void End()
    {
        alive = false;
        if (block) block->End();
    }
    std::shared_ptr<const Lifetime> Token() const
    {
        if (!block) {
            block = std::make_shared<Lifetime>();
            if (!alive) block->End();
        }
        return block;
    }

private:
    mutable std::shared_ptr<Lifetime> block;
    bool alive = true;
};

} // namespace Brasswick::Engine
