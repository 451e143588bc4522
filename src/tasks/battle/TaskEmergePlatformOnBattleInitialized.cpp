#include "tasks/battle/TaskEmergePlatformOnBattleInitialized.h"

#include "actions/ActionEmergePlatformOnBattleInizialized.h"
#include "blackbox/StandInCalls.h"
#include "entities/EmergePlatform.h"
#include "platform/scene/GameObject.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskEmergePlatformOnBattleInitialized::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEmergePlatformOnBattleInitialized " + item->GetGameObject()->Name());
    AddAction(std::make_shared<Dungeon::Actions::ActionEmergePlatformOnBattleInizialized>(item));
}

} // namespace Cindral::Dungeon::Battle::Tasks
