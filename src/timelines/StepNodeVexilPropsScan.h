#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepUnitNoted.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Dungeon::Timelines {

// Plays the decoration's scan on its model: light and emission out over 1.5 s, particles stopped;
// done at once. Nothing happens when the decoration or its model is missing.
// It also notes its call.
class StepNodeVexilPropsScan : public StepUnitNoted {
public:
    explicit StepNodeVexilPropsScan(Entities::NodeVexilProps* node);

    Entities::NodeVexilProps* GetNode() const { return node; }

protected:
    void Start() override;

private:
    Entities::NodeVexilProps* node;
    // The decoration while it lives.
    Brasswick::Engine::ObjectRef<Entities::NodeVexilProps> live;
};

} // namespace Cindral::Dungeon::Timelines
