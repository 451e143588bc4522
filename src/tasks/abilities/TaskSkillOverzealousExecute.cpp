/*
 * Hands the canticles held by DungeonManager to the base selection task before its routine starts.
 */
#include "tasks/abilities/TaskSkillOverzealousExecute.h"

#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Abilities::Tasks {

Brasswick::Engine::Routine TaskSkillOverzealousExecute::Execute()
{
    SetCanticles(Exploration::DungeonManager::canticles);
    co_yield TaskINodeSkillableSkillCanticleSelectExecute::Execute();
}

} // namespace Cindral::Dungeon::Abilities::Tasks
