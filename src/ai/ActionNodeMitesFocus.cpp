/*
 * Focuses the selected swarm. The inherited IsFailure has tested nodeMite, and no controllable
 * check is needed because the type is fixed.
 */
#include "ai/ActionNodeMitesFocus.h"

#include "entities/NodeMites.h"
#include "tasks/unitturn/TaskINodeControllableFocus.h"

#include <memory>

namespace Cindral::Dungeon::AI {

Brasswick::Engine::Routine ActionNodeMitesFocus::Task()
{
    return RunTask(std::make_shared<UnitTurn::Tasks::TaskINodeControllableFocus>(nodeMite.Get(), true), Name());
}

} // namespace Cindral::Dungeon::AI
