/*
 * Supplies the exploration's root object, read from the manager's static reference at each call,
 * so the step holds no pointer to it.
 */
#include "timelines/StepExplorationHide.h"

#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Timelines {

Brasswick::Engine::GameObject* StepExplorationHide::Root() const
{
    return Exploration::DungeonManager::go.Get();
}

} // namespace Cindral::Dungeon::Timelines
