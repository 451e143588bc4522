#include "tasks/unitturn/TaskNodeLumivellExit.h"

#include "actions/ActionINodeLumivellableInLumivellRange.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffTriggerLumivellExit.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeLumivellable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskNodeLumivellExit::Execute(Entities::INodeControllable*)
{
    const Brasswick::Engine::GameObject* object = item ? item->GetGameObject() : nullptr;
    auto* lumivellable = object ? object->GetComponent<Entities::INodeLumivellable>() : nullptr;
    if (!lumivellable) co_return;
    AddAction(std::make_shared<Actions::ActionINodeLumivellableInLumivellRange>(lumivellable, false, false));
}

Brasswick::Engine::Routine TaskNodeLumivellExit::Execute(Entities::INodeDestroyable*)
{
    co_return;
}

Brasswick::Engine::Routine TaskNodeLumivellExit::Execute(Entities::INodeBuffable* component)
{
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    if (!record) co_return;
    // Taken first: a trigger's task may change the side's buffs.
    const std::vector<std::shared_ptr<Data::Buff>> buffs = record->buffs.GetList();
    for (const auto& buff : buffs) {
        auto trigger = std::dynamic_pointer_cast<Data::IBuffTriggerLumivellExit>(buff);
        if (!trigger) continue;
        std::shared_ptr<Buffs::Tasks::ITaskBuff> task = trigger->GetTask();
        if (!task) continue;
        task->SetNodeBuffable(component);
        task->SetBuff(buff);
        co_yield Task::Execute(task);
    }
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
