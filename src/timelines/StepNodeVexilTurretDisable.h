#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurret;
}

namespace Cindral::Dungeon::Timelines {

// Darkens the turret's model over 1.5 s and stops its sweep; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeVexilTurretDisable : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilTurretDisable(Entities::NodeVexilTurret* node);

    // Null once the object is gone.
    Entities::NodeVexilTurret* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilTurret> node;
};

} // namespace Cindral::Dungeon::Timelines
