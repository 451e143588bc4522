#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Dungeon::Timelines {

// Shows a laser barrier's laser switching on (NodeBarrier::Enable); done at once. It notes
// "StepNodeBarrierEnable <node>"; a laser barrier gone by then shows nothing.
class StepNodeBarrierEnable : public StepUnitNoted {
public:
    explicit StepNodeBarrierEnable(Entities::NodeBarrier* node);

protected:
    void Start() override;

private:
    Brasswick::Engine::ObjectRef<Entities::NodeBarrier> node;
};

} // namespace Cindral::Dungeon::Timelines
