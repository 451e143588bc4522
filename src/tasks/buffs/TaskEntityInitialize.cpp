/*
 * Runs the start-up tasks of a spawned entity one after another, each yield handing control to a
 * task before the next step begins. The node is looked up only after the object's components are
 * initialised, and that same pointer then serves the init, the room entry, the room change and the
 * side's buffs.
 */
#include "tasks/buffs/TaskEntityInitialize.h"

#include "entities/IEntity.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionNodeChangeRoom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/buffs/TaskNodePlayerBuffApply.h"
#include "tasks/buffs/TaskNodeRoomEnter.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskEntityInitialize::Execute()
{
    if (!item) co_return;
    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskObjectInitialize>(item->GetComponent()));
    Entities::INode* entry = item->GetNode();
    Entities::Node* node = entry ? entry->Get() : nullptr;
    co_yield Task::Execute(std::make_shared<TaskNodeInit>(node));
    co_yield Task::Execute(std::make_shared<TaskNodeRoomEnter>(node));
    AddAction(std::make_shared<Battle::Actions::ActionNodeChangeRoom>(node, Battle::BattleManager::room));
    // Comes after the init, room-entry and room-change steps, so the refresh sees the node as they
    // left it.
    item->RefreshData();
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    // The buffable is searched on the node's scene object; without a node, an object or that
    // component, the side's buffs are skipped.
    if (auto* buffable = object ? object->GetComponent<Entities::INodeBuffable>() : nullptr) {
        co_yield Task::Execute(std::make_shared<TaskNodePlayerBuffApply>(buffable->GetNodePlayer(), node));
    }
}

} // namespace Cindral::Dungeon::Buffs::Tasks
