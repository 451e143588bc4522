#pragma once

#include "platform/routines/RoutineHandle.h"
#include "tools/AnimViewerEventRangeAttack.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Effects {
class VFXProjectileContainer;
}
namespace Cindral::Dungeon::Entities {
class NodeUlmarothRobot;
}

namespace Cindral::Tools {

// The robot's combustor sweep: the arm turns to -60, the range attack runs, and while the
// projectile flies the arm sweeps to 60 with the shot following it; the shot is destroyed at
// the end of the sweep and the arm turns back.
class AnimViewerEventUlmarothBrazimor : public AnimViewerEventRangeAttack {
public:
    using AnimViewerEventRangeAttack::AnimViewerEventRangeAttack;

    Brasswick::Engine::ObjectRef<Dungeon::Entities::NodeUlmarothRobot> ulmaroth;
    Brasswick::Engine::ObjectRef<Dungeon::Effects::VFXProjectileContainer> projectile;

    Brasswick::Engine::Routine PlayEvent(Dungeon::Entities::Node* node, Brasswick::Engine::Animator* animator) override;
    std::vector<std::string> GetNames() const override;
    Brasswick::Engine::Routine OnStartVFX(Dungeon::Entities::Node* node) override;
    // The projectile kept between the robot's point and a spot ahead of the combustor.
    Brasswick::Engine::Routine VFXDestination();

private:
    Brasswick::Engine::RoutineHandle destination;
};

} // namespace Cindral::Tools
