#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include "blackbox/StandInCalls.h"
#include "entities/IAreaTrigger.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerDeactive::Execute()
{
    const Brasswick::Engine::GameObject* object = item ? item->GetSceneObject() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskIAreaTriggerDeactive ") + (object ? object->Name() : "(none)"));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
