/*
 * Rebuilds the mission's canticle list and sets the battle button from it and the used list, which
 * this task leaves unchanged.
 */
#include "tasks/battle/TaskCanticleInitialize.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUIBtnCanticleRefresh.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskCanticleInitialize::Execute()
{
    Blackbox::StandInCalls::Note("TaskCanticleInitialize");
    using Exploration::DungeonManager;
    // The list is made anew, the same canticles in the same order.
    DungeonManager::canticles = DungeonManager::CanticleList(DungeonManager::canticles);
    const int used = DungeonManager::canticlesUsed ? static_cast<int>(DungeonManager::canticlesUsed->size()) : 0;
    // The sizes become int before subtracting, since unsigned values would wrap: 4 canticles with
    // 1 used give 3, while 2 with 3 used give -1, raised to 0.
    AppendStep(std::make_shared<Timelines::StepUIBtnCanticleRefresh>(std::max(0, static_cast<int>(DungeonManager::canticles.size()) - used)));
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
