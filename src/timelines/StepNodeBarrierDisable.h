#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Timelines {

// Shows a laser barrier's laser switching off (NodeBarrier::Disable); done at once. It notes
// "StepNodeBarrierDisable <node>"; a laser barrier gone by then shows nothing.
class StepNodeBarrierDisable : public StepUnitNoted {
public:
    explicit StepNodeBarrierDisable(Entities::NodeBarrier* node);

protected:
    void Start() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeBarrier> node;
};

} // namespace Cindral::Dungeon::Timelines
