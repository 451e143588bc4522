/*
 * Starts the state switch, handing DungeonManager::Clean over as a callback.
 */
#include "timelines/StepUILoadingGoTo.h"

#include "tasks/exploration/DungeonManager.h"
#include "ui/mission/UILoading.h"

namespace Cindral::Dungeon::Timelines {

// Keeps just the address, so the state must outlive the step.
StepUILoadingGoTo::StepUILoadingGoTo(const Boot::GameStateConfig::State& state) : state(&state) {}

void StepUILoadingGoTo::Start()
{
    UI::UILoading::GoTo(*state, &Exploration::DungeonManager::Clean, true);
}

} // namespace Cindral::Dungeon::Timelines
