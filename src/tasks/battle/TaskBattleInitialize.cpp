#include "tasks/battle/TaskBattleInitialize.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleInitialize::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleInitialize");
    Exploration::Room* room = BattleManager::room;
    if (Brasswick::Engine::GameObject* object = room ? room->GetGameObject() : nullptr) {
        co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskObjectInitialize>(object));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
