#include "tasks/interactive/TaskIAreaTriggerInit.h"

#include "blackbox/StandInCalls.h"
#include "entities/IAreaTrigger.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskIAreaTriggerInit::Execute()
{
    const Brasswick::Engine::GameObject* object = areaTrigger ? areaTrigger->GetSceneObject() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string("TaskIAreaTriggerInit ") + (object ? object->Name() : "(none)"));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
