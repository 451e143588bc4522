/*
 * Adds one action that raises the block to the height it already reports, so the saved height has
 * to be injected beforehand.
 */
#include "tasks/buffs/TaskInjectDataQuickMetal.h"

#include "actions/ActionQuickMetalRaiseTo.h"
#include "entities/QuickMetal.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataQuickMetal::Setup()
{
    AddAction(std::make_shared<Actions::ActionQuickMetalRaiseTo>(item, item->GetHeight(), 0.0f));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
