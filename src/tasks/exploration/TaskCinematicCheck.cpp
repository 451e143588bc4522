#include "tasks/exploration/TaskCinematicCheck.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskCinematicCheck::Execute()
{
    Brasswick::Engine::GameObject* object = cinematic ? cinematic->GetGameObject() : nullptr;
    Blackbox::StandInCalls::Note("TaskCinematicCheck " + std::to_string(static_cast<int>(trigger)) + " " +
                                 (object ? object->Name() : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
