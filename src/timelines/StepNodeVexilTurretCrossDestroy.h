#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilTurretCross;
}

namespace Cindral::Dungeon::Timelines {

// Plays the cross turret's explosion; done at once.
// A subject or model gone by then is an error, and nothing plays.
class StepNodeVexilTurretCrossDestroy : public Blackbox::Steps::Step {
public:
    explicit StepNodeVexilTurretCrossDestroy(Entities::NodeVexilTurretCross* node);

    // Null once the object is gone.
    Entities::NodeVexilTurretCross* GetNode() const { return node.Get(); }

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeVexilTurretCross> node;
};

} // namespace Cindral::Dungeon::Timelines
