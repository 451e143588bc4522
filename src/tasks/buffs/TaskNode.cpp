#include "tasks/buffs/TaskNode.h"

#include "entities/INodeAwakable.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeHacker.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/IExecuteINodeAwakable.h"
#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteINodeHacker.h"
#include "tasks/buffs/IExecuteINodeInteractive.h"
#include "tasks/buffs/IExecuteINodeSkillable.h"
#include "tasks/buffs/IExecuteINodeTacticalPointCollectable.h"
#include "tasks/buffs/IExecuteNode.h"

namespace Cindral::Dungeon::Buffs::Tasks {

namespace {

// The component of that capability on the node's object, looked up when its part's turn comes:
// an earlier part may have changed the object.
template <class Component>
Component* Find(Entities::Node* node)
{
    const Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    return object ? object->GetComponent<Component>() : nullptr;
}

// Runs the task's part for that capability when the task has one and the node carries it.
template <class Part, class Component>
Brasswick::Engine::Routine RunPart(TaskNode& task)
{
    auto* part = dynamic_cast<Part*>(&task);
    if (!part) co_return;
    Component* component = Find<Component>(task.GetNode());
    if (!component) co_return;
    co_yield part->Execute(component);
}

} // namespace

Brasswick::Engine::Routine TaskNode::Execute()
{
    if (!item) co_return;
    if (auto* part = dynamic_cast<IExecuteNode*>(this)) co_yield part->Execute(item);
    co_yield RunPart<IExecuteINodeControllable, Entities::INodeControllable>(*this);
    co_yield RunPart<IExecuteINodeSkillable, Entities::INodeSkillable>(*this);
    co_yield RunPart<IExecuteINodeDestroyable, Entities::INodeDestroyable>(*this);
    co_yield RunPart<IExecuteINodeBuffable, Entities::INodeBuffable>(*this);
    co_yield RunPart<IExecuteINodeAwakable, Entities::INodeAwakable>(*this);
    co_yield RunPart<IExecuteINodeInteractive, Entities::INodeInteractive>(*this);
    co_yield RunPart<IExecuteINodeHacker, Entities::INodeHacker>(*this);
    co_yield RunPart<IExecuteINodeTacticalPointCollectable, Entities::INodeTacticalPointCollectable>(*this);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
