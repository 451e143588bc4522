#include "timelines/StepExplorationShow.h"

#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationShow::Start()
{
    if (Brasswick::Engine::GameObject* root = Exploration::DungeonManager::go.Get()) root->SetActive(true);
}

} // namespace Cindral::Dungeon::Timelines
