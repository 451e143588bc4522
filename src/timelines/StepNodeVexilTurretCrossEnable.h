#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Timelines {

// Lights the cross turret's model in 0.3 s; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeVexilTurretCrossEnable : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilTurretCrossEnable(Entities::NodeVexilTurretCross* node);

    // Null once the object is gone.
    Entities::NodeVexilTurretCross* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilTurretCross> node;
};

} // namespace Cindral::Dungeon::Timelines
