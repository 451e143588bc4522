/*
 * Supplies the same exploration root as StepExplorationHide; the flag given to StepViewRoot makes
 * the difference.
 */
#include "timelines/StepExplorationShow.h"

#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Timelines {

Brasswick::Engine::GameObject* StepExplorationShow::Root() const
{
    return Exploration::DungeonManager::go.Get();
}

} // namespace Cindral::Dungeon::Timelines
