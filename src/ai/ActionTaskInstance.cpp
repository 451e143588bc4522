#include "ai/ActionTaskInstance.h"

#include <utility>

namespace Cindral::Dungeon::AI {

ActionTaskInstance::ActionTaskInstance(Brasswick::Engine::Routine task) : task(std::move(task)) {}

ActionTaskInstance::~ActionTaskInstance() = default;

Brasswick::Engine::Routine ActionTaskInstance::Execute()
{
    // The routine is used up by its run: a second execution has nothing left to run.
    co_yield std::move(task);
}

} // namespace Cindral::Dungeon::AI
