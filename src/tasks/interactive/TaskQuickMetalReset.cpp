/*
 * Brings the blocks standing above 0 back to 0 through the shared move; with none raised the wait
 * ends at once.
 */
#include "tasks/interactive/TaskQuickMetalReset.h"

#include "blackbox/StandInCalls.h"
#include "entities/QuickMetal.h"
#include "helpers/Search.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskQuickMetalReset::Execute()
{
    Blackbox::StandInCalls::Note("TaskQuickMetalReset");
    nbMetalToRaise = 0;
    // Filled before the first move is asked for, so adding moves cannot disturb the walk over the
    // registry.
    std::vector<Entities::QuickMetal*> raised;
    for (Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (block && block->GetHeight() > 0.0f) raised.push_back(block);
    }
    for (Entities::QuickMetal* block : raised) Move(block, 0.0f, DURATION);
    co_yield WaitForRaises();
}

} // namespace Cindral::Dungeon::Interactive::Tasks
