#pragma once

#include "blackbox/Task.h"

#include <functional>

namespace Cindral::Dungeon::Entities {
class Node;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Sends a drone to follow a node: leaves the node it followed (its unfollow routine, noted
// "TaskNodeOrbdroneFollowSet unfollow <node>"), takes the next free follow point of the new
// node (counted before the change), runs the caller's routine when given, then joins the new
// node (its follow routine, noted "TaskNodeOrbdroneFollowSet follow <node>") when it changed.
// The two routines withdraw and apply no drone effect.
class TaskNodeOrbdroneFollowSet : public Blackbox::Tasks::Task {
public:
    using CustomRoutine = std::function<Brasswick::Engine::Routine()>;

    TaskNodeOrbdroneFollowSet(Entities::NodeOrbdrone* drone, Entities::Node* node, CustomRoutine customRoutine = nullptr)
        : drone(drone), node(node), customRoutine(std::move(customRoutine))
    {
    }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeOrbdrone* drone;
    Entities::Node* node;
    CustomRoutine customRoutine;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
