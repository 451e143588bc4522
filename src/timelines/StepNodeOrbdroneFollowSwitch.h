#pragma once

#include "blackbox/Step.h"
#include "platform/scene/ObjectRef.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Timelines {

// Turns the drone's following on or off when it plays; done at once. A drone gone by then is
// skipped.
class StepNodeOrbdroneFollowSwitch : public Blackbox::Steps::Step {
protected:
    StepNodeOrbdroneFollowSwitch(Entities::NodeOrbdrone* drone, bool follow);

    void Start() override;
    void End() override {}

private:
    Brasswick::Engine::ObjectRef<Entities::NodeOrbdrone> drone;
    bool follow;
};

} // namespace Cindral::Dungeon::Timelines
