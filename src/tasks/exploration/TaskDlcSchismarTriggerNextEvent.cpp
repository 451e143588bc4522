#include "tasks/exploration/TaskDlcSchismarTriggerNextEvent.h"

#include "blackbox/StandInCalls.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskDlcSchismarTriggerNextEvent::Execute()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskDlcSchismarTriggerNextEvent");
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
