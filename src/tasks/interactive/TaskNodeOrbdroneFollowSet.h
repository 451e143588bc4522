#pragma once

#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

#include <functional>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class Node;
class NodeOrbdrone;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// Sends a drone to follow a node (or nothing). When the drone leaves another node, that node
// first gives back what the owner's drone buffs lent it; the drone then takes the next free
// follow point of the new node (counted before the change), the caller's routine runs when
// given, and, when the followed node changed, the owner's drone buffs act on the new node: a
// hit (or disintegration of a corpse) on a foe, modifiers for a troop, a damage modifier and
// armour maxima for another unit of the player's side. Attaching to the node already followed
// only counts the point again and runs the caller's routine. A drone whose owner is gone, or
// sent to a node destroyed before the task runs, is detached instead and grants nothing.
class TaskNodeOrbdroneFollowSet : public Blackbox::Tasks::Task {
public:
    using CustomRoutine = std::function<Brasswick::Engine::Routine()>;

    TaskNodeOrbdroneFollowSet(Entities::NodeOrbdrone* drone, Entities::Node* node, CustomRoutine customRoutine = nullptr);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    // What the owner's drone buffs lent the node, taken back.
    void Withdraw(Entities::Node* previous, Entities::INodeBuffable* owner);
    // The owner's drone buffs acting on the newly followed node.
    Brasswick::Engine::Routine Apply(Entities::INodeBuffable* owner, Entities::Node* node);
    void PlayScanSound();

    Entities::NodeOrbdrone* drone;
    // A handle: the task may run frames after it was made.
    Brasswick::Engine::ObjectRef<Entities::Node> node;
    bool nodeGiven = false;
    CustomRoutine customRoutine;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
