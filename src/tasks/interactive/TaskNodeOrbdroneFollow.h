#pragma once

#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Entities {
class Node;
class NodeOrbdrone;
}
namespace Cindral::Dungeon::Grids {
class Grid;
class GridPath;
}
namespace Brasswick::Engine {
class ITraversalProvider;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Flies a drone along the flying grid to a node, then attaches it there: nothing when it already
// follows the node. The drone stops following first (the flight waits for that, at most
// kStopFollowTimeout seconds, and ends when the drone is destroyed meanwhile); it then moves
// through the smoothed path's points, refreshing its state at each, and the attach task
// follows. Without a path it attaches where it is.
class TaskNodeOrbdroneFollow : public Blackbox::Tasks::Task {
public:
    static constexpr float kStopFollowTimeout = 10.0f;

    TaskNodeOrbdroneFollow(Entities::NodeOrbdrone* drone, Entities::Node* follow);
    ~TaskNodeOrbdroneFollow() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The point-to-point path on the flying grid from `from` to `to`, computed at once; an empty
    // path without the grid, a path finder or a route.
    static std::shared_ptr<Grids::GridPath> FlightPath(const Grids::Grid* flying, const glm::vec3& from, const glm::vec3& to,
                                                       const Brasswick::Engine::ITraversalProvider* traversal);

private:
    Brasswick::Engine::Routine Move(Grids::GridPath& path);

    Brasswick::Engine::ObjectRef<Entities::NodeOrbdrone> orbdrone;
    Brasswick::Engine::ObjectRef<Entities::Node> follow;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
