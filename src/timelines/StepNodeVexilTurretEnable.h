#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Lights the turret's model and starts its sweep; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeVexilTurretEnable : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilTurretEnable(Entities::NodeVexilTurret* node);

    // Null once the object is gone.
    Entities::NodeVexilTurret* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilTurret> node;
};

} // namespace Cindral::Dungeon::Timelines
