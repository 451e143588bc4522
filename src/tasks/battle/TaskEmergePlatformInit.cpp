#include "tasks/battle/TaskEmergePlatformInit.h"

#include "blackbox/StandInCalls.h"
#include "entities/EmergePlatform.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskEmergePlatformInit::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEmergePlatformInit " + item->GetGameObject()->Name());
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
