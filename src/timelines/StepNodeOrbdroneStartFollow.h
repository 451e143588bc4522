#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Timelines {

// Turns the drone's following on when it plays; done at once. A drone gone by then is skipped.
class StepNodeOrbdroneStartFollow : public Blackbox::Steps::Step {
public:
    explicit StepNodeOrbdroneStartFollow(Entities::NodeOrbdrone* drone);

protected:
    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeOrbdrone> drone;
};

} // namespace Cindral::Dungeon::Timelines
