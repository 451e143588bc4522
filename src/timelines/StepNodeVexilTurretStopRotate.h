#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Stops the turret's idle sweep: stop sound, loop sound faded out, sweep tween killed; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeVexilTurretStopRotate : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilTurretStopRotate(Entities::NodeVexilTurret* node);

    // Null once the object is gone.
    Entities::NodeVexilTurret* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilTurret> node;
};

} // namespace Cindral::Dungeon::Timelines
