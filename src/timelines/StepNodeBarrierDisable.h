#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Timelines {

// Shows a laser barrier's laser switching off: the laser shrinks in 0.3 s, fences off, stop sound, loop sound stopped; done at once.
// A subject gone by then is an error, and nothing plays.
class StepNodeBarrierDisable : public Blackbox::Steps::Step {
public:
    explicit StepNodeBarrierDisable(Entities::NodeBarrier* node);

    // Null once the object is gone.
    Entities::NodeBarrier* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeBarrier> node;
};

} // namespace Cindral::Dungeon::Timelines
