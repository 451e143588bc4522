#include "tasks/interactive/TaskIAreaTriggerDeactive.h"

#include "actions/ActionIAreaTriggerDeactive.h"
#include "blackbox/StandInCalls.h"
#include "entities/IAreaTrigger.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerDeactive::Execute()
{
    const Brasswick::Engine::GameObject* object = item ? item->GetSceneObject() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskIAreaTriggerDeactive ") + (object ? object->Name() : "(none)"));
    if (item) AddAction(std::make_shared<Actions::ActionIAreaTriggerDeactive>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
