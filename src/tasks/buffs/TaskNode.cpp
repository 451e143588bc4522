/*
 * Runs a node task's work capability by capability. TaskNode::Execute first runs the whole-node
 * part, then goes through RunPart for each capability; RunPart casts the task to the part
 * interface, looks up the matching component and yields that part's routine. A part is skipped
 * silently when the task does not implement it or the node lacks the component. Subclasses
 * therefore add work by inheriting part interfaces and leave the parameterless Execute, which
 * holds the order, alone.
 */
#include "tasks/buffs/TaskNode.h"

#include "entities/IAreaSpawn.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeKyrathiForgewright.h"
#include "entities/NodeMites.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeVexilSorveth.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/IExecuteIAreaSpawn.h"
#include "tasks/buffs/IExecuteIAreaTrigger.h"
#include "tasks/buffs/IExecuteINodeAwaken.h"
#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"
#include "tasks/buffs/IExecuteINodeInteractive.h"
#include "tasks/buffs/IExecuteINodeSkillable.h"
#include "tasks/buffs/IExecuteINodeTacticalPointCollectable.h"
#include "tasks/buffs/IExecuteNode.h"
#include "tasks/buffs/IExecuteNodeForgewright.h"
#include "tasks/buffs/IExecuteNodeKyrathiForgewright.h"
#include "tasks/buffs/IExecuteNodeMites.h"
#include "tasks/buffs/IExecuteNodeOrbdrone.h"
#include "tasks/buffs/IExecuteNodeVexilSorveth.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// The component of that capability on the node's object, looked up when its part's turn comes:
// an earlier part may have changed the object.
template <class Component>
Component* Find(Entities::Node* node)
{
    const Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    // Null stands for "no such capability": a missing node, object or component all end in the
    // same skip.
    return object ? object->GetComponent<Component>() : nullptr;
}

// A concrete kind counts only while it lives: a drone or swarm being destroyed is past its events.
template <class Component>
Component* FindAlive(Entities::Node* node)
{
    Component* component = Find<Component>(node);
    return component && !component->IsDestroyPending() ? component : nullptr;
}

// Runs the task's part for that capability when the task has one and the node carries it.
template <class Part, class Component, bool Concrete = false>
Brasswick::Engine::Routine RunPart(TaskNode& task)
{
    // A sideways cast: TaskNode itself does not derive from Part, the concrete task does. A
    // TaskNodeBattleStart passes for IExecuteINodeHacker but gives null for IExecuteNodeOrbdrone.
    auto* part = dynamic_cast<Part*>(&task);
    if (!part) co_return;
    Component* component = nullptr;
    // Chosen at compile time, so only the concrete kinds need an IsDestroyPending; a plain if
    // would compile both lookups for every component type.
    if constexpr (Concrete) {
        component = FindAlive<Component>(task.GetNode());
    } else {
        component = Find<Component>(task.GetNode());
    }
    if (!component) co_return;
    co_yield part->Execute(component);
}

} // namespace

// A null entity leaves the item null, and Execute then ends before any part.
TaskNode::TaskNode(Entities::INode* node) : TaskItem(node ? node->Get() : nullptr) {}

Brasswick::Engine::Routine TaskNode::Execute()
{
    if (!item) co_return;
    // This part takes the node itself, so it needs no component lookup.
    if (auto* part = dynamic_cast<IExecuteNode*>(this)) co_yield part->Execute(item);
    // One node can match several of these lines. At a battle's end, a drone that is also
    // controllable and buffable goes through those parts before its drone part stops the
    // following.
    co_yield RunPart<IExecuteINodeControllable, Entities::INodeControllable>(*this);
    co_yield RunPart<IExecuteINodeSkillable, Entities::INodeSkillable>(*this);
    co_yield RunPart<IExecuteINodeDestroyable, Entities::INodeDestroyable>(*this);
    co_yield RunPart<IExecuteINodeBuffable, Entities::INodeBuffable>(*this);
    co_yield RunPart<IExecuteINodeAwaken, Entities::INodeAwakable>(*this);
    co_yield RunPart<IExecuteINodeInteractive, Entities::INodeInteractive>(*this);
    co_yield RunPart<IExecuteINodeHacker, Entities::INodeHacker>(*this);
    co_yield RunPart<IExecuteINodeTacticalPointCollectable, Entities::INodeTacticalPointCollectable>(*this);
    co_yield RunPart<IExecuteNodeOrbdrone, Entities::NodeOrbdrone, true>(*this);
    co_yield RunPart<IExecuteNodeMites, Entities::NodeMites, true>(*this);
    co_yield RunPart<IExecuteNodeForgewright, Entities::NodeForgewright, true>(*this);
    co_yield RunPart<IExecuteNodeKyrathiForgewright, Entities::NodeKyrathiForgewright, true>(*this);
    co_yield RunPart<IExecuteIAreaTrigger, Entities::IAreaTrigger>(*this);
    co_yield RunPart<IExecuteNodeVexilSorveth, Entities::NodeVexilSorveth, true>(*this);
    co_yield RunPart<IExecuteIAreaSpawn, Entities::IAreaSpawn>(*this);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
