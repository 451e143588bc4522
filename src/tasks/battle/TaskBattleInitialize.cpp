#include "tasks/battle/TaskBattleInitialize.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/TaskObjectInitialize.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleInitialize::Execute()
{
    Blackbox::StandInCalls::Note("TaskBattleInitialize");
    // The room's initialisation: every object of the room's scene, as authored, is prepared and
    // initialised (and so enters the registry).
    if (auto* room = BattleManager::room) {
        co_yield Execute(std::make_shared<Exploration::Tasks::TaskObjectInitialize>(room->GetGameObject()));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
