/*
 * Sends a drone through the air to a node and leaves it following that node. Execute plans the
 * route first, queues the move-began action, waits until the drone no longer follows anything,
 * passes the route to Move, and finishes by running TaskNodeOrbdroneFollowSet. FlightPath reports
 * failure as an empty path, which Execute answers by skipping the flight and going straight to the
 * attachment. The drone and the node are kept as handles because either can be destroyed while the
 * routine is suspended.
 */
#include "tasks/interactive/TaskNodeOrbdroneFollow.h"

#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "actions/ActionINodeSkillableMoveEndedFactory.h"
#include "actions/ActionINodeSkillableMoveFactory.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementSpeed.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodeTraversalProvider.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridPath.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/routines/WaitUntil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"

#include <string>
#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

using GRID = Grids::GridManager::GRID;

// Null when there is no grid manager, for which FlightPath returns an empty path.
Grids::Grid* FlyingGrid()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(GRID::Grid_Flying) : nullptr;
}

} // namespace

TaskNodeOrbdroneFollow::TaskNodeOrbdroneFollow(Entities::NodeOrbdrone* drone, Entities::Node* follow)
    : orbdrone(drone), follow(follow)
{
}

TaskNodeOrbdroneFollow::~TaskNodeOrbdroneFollow() = default;

// Failures give an empty path object, never a null pointer, so a caller tells a usable route by
// GetLast() and not by the pointer.
std::shared_ptr<Grids::GridPath> TaskNodeOrbdroneFollow::FlightPath(const Grids::Grid* grid, const glm::vec3& from,
                                                                    const glm::vec3& to,
                                                                    const Brasswick::Engine::ITraversalProvider* traversal)
{
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    if (!pathfinder || !grid) return std::make_shared<Grids::GridPath>();
    Brasswick::Engine::Path request(from, to);
    // Limits the search for the nodes nearest to both ends to the flying grid; otherwise an end
    // could be matched to a node of another grid.
    request.nearestNodeConstraint.graphMask = Grids::GridManager::GetGraphMask(GRID::Grid_Flying);
    // The drone's own cell and the followed node's are held by them.
    request.nearestNodeConstraint.walkableOnly = false;
    request.traversalProvider = traversal;
    pathfinder->ComputePath(request);
    if (request.HasError()) return std::make_shared<Grids::GridPath>();
    return std::make_shared<Grids::GridPath>(grid, &request, nullptr, false);
}

Brasswick::Engine::Routine TaskNodeOrbdroneFollow::Execute()
{
    Entities::NodeOrbdrone* drone = orbdrone.Get();
    const auto record = drone ? drone->GetNodeOrbdroneData() : nullptr;
    if (!record) co_return;
    Entities::Node* target = follow.Get();
    // A null target does not stop here: it goes on with an empty path and ends in the attach task
    // with no node, which detaches the drone.
    if (target && record->Follow() == target) co_return;

    // Both ends are read once, before the first suspension, so a node that moves during the wait
    // does not change the route.
    const glm::vec3 from = drone->GetPosition();
    const glm::vec3 to = target ? target->GetPosition() : from;
    std::shared_ptr<Grids::GridPath> path = target ? FlightPath(FlyingGrid(), from, to, drone->GetTraversalProvider()) : std::make_shared<Grids::GridPath>();

    // Must be queued before the wait below: with nothing to stop the following, the wait would run
    // to its time limit.
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveBeganFactory>(drone));
    // Until the step that stops the following has played; a drone destroyed meanwhile ends the
    // wait, and so does the time limit (with an error), so a lost step never holds the battle.
    const Brasswick::Engine::ObjectRef<Entities::NodeOrbdrone> held = orbdrone;
    // With the 10 s limit, a wait begun at 50 s gives up at 60 s.
    const double deadline = Brasswick::Engine::Time::TimeSinceStartup() + kStopFollowTimeout;
    // Shared, because the predicate is stored in the wait object and must report back to this
    // routine after it has ended.
    auto timedOut = std::make_shared<bool>(false);
    auto stopped = std::make_shared<Brasswick::Engine::WaitUntil>([held, deadline, timedOut] {
        // The handle is tested before IsFollow is called, so a destroyed drone ends the wait and
        // is not dereferenced.
        if (!held.Get() || !held->IsFollow()) return true;
        if (Brasswick::Engine::Time::TimeSinceStartup() < deadline) return false;
        *timedOut = true;
        return true;
    });
    co_yield stopped;
    // The pointer taken before the suspension may be stale, so it is looked up again. A timeout
    // only logs; the flight goes on.
    drone = orbdrone.Get();
    if (!drone) co_return;
    if (*timedOut) {
        Brasswick::Engine::Log::Error("TaskNodeOrbdroneFollow: the drone '" + drone->GetGameObject()->Name() +
                                      "' still followed its node after " + std::to_string(static_cast<int>(kStopFollowTimeout)) +
                                      " s; it flies on");
    }

    // Move takes the path by reference; the shared pointer in this suspended routine keeps it
    // alive until Move returns.
    if (path && path->GetLast()) co_yield Move(*path);
    // The node is looked up again after the flight. If it has been destroyed, the attach task
    // receives null and treats that as a plain detachment, without its warning about a lost node.
    std::shared_ptr<Blackbox::Tasks::ITask> attach = std::make_shared<TaskNodeOrbdroneFollowSet>(drone, follow.Get());
    co_yield Task::Execute(std::move(attach));
}

// Queues one move action per path point and lets a state refresh run after each, then queues the
// move-ended action. It stops at once, without that last action, when the drone is found
// destroyed.
Brasswick::Engine::Routine TaskNodeOrbdroneFollow::Move(Grids::GridPath& path)
{
    Entities::NodeOrbdrone* drone = orbdrone.Get();
    if (!drone) co_return;
    // Must run before the points are read, as it reshapes the path they come from.
    path.ApplyModifiers(drone->GetSeeker());
    const std::vector<glm::vec3>* points = path.GetVectorPath();
    Data::AttributeModifierContainer* attributes = drone->FindAttributes();
    // Read once for the whole flight; a drone without attributes gets speed 0.
    const float speed = attributes ? attributes->GetValue<Data::AttributeMovementSpeed>() : 0.0f;
    // The flying grid's points lie on the floor: the drone keeps its height above them.
    const float height = drone->GetTransform()->Position().y;
    if (points && !points->empty()) {
        // A copy, so that the loop does not depend on the path's own vector across the suspensions
        // below.
        const std::vector<glm::vec3> way = *points;
        const glm::vec3 first = way.front();
        for (const glm::vec3& point : way) {
            // The route's start, where the drone already is, needs no move. The comparison is
            // exact and by value, so a later point equal to the first is skipped too.
            if (point == first) continue;
            // With the drone at y 3, the floor point (4, 0, 2) becomes (4, 3, 2).
            const glm::vec3 at(point.x, point.y + height, point.z);
            AddAction(std::make_shared<Actions::ActionINodeSkillableMoveFactory>(drone, at, speed));
            std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(drone->Get(), true, false);
            co_yield Task::Execute(std::move(refresh));
            // The refresh suspends this routine, so the drone is looked up again before the next
            // point uses it.
            drone = orbdrone.Get();
            if (!drone) co_return;
        }
    }
    // Reached also when the path gave no points, so a call that gets this far still closes the
    // move.
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveEndedFactory>(drone));
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(drone->Get(), true, false);
    co_yield Task::Execute(std::move(refresh));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
