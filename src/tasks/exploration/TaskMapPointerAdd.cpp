#include "tasks/exploration/TaskMapPointerAdd.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/StandInText.h"
#include "entities/INodePlayable.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskMapPointerAdd::Execute()
{
    Blackbox::StandInCalls::Note("TaskMapPointerAdd " + Blackbox::StandInText::Number(gridPosition.x) + " " +
                                 Blackbox::StandInText::Number(gridPosition.y) + " " +
                                 (unit ? unit->GetName() : std::string("(none)")));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
