/*
 * Queues one teleport that puts the trigger's scene object at the position the trigger itself
 * reports, so the saved data has to be injected first.
 */
#include "tasks/buffs/TaskInjectDataIAreaTrigger.h"

#include "blackbox/StepGameObjectTeleport.h"
#include "entities/IAreaTrigger.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataIAreaTrigger::Setup()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectTeleport>(item->GetSceneObject(), item->GetPosition()));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
