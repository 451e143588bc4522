#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Dungeon::Timelines {

// Shows a barrier wall switching on: laser to 1 in 0.3 s, wall obstacle shown, fences on, start sound; done at once.
// A subject gone by then is an error, and nothing plays.
class StepNodeBarrierWallEnable : public Blackbox::Steps::Step {
public:
    explicit StepNodeBarrierWallEnable(Entities::NodeBarrierWall* node);

    // Null once the object is gone.
    Entities::NodeBarrierWall* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeBarrierWall> node;
};

} // namespace Cindral::Dungeon::Timelines
