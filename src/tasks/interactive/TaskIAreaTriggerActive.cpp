#include "tasks/interactive/TaskIAreaTriggerActive.h"

#include "blackbox/StandInCalls.h"
#include "entities/IAreaTrigger.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerActive::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskIAreaTriggerActive " + std::string(item->GetSceneObject() ? item->GetSceneObject()->Name() : "(none)"));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
