#include "timelines/StepExplorationHide.h"

#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationHide::Start()
{
    if (Brasswick::Engine::GameObject* root = Exploration::DungeonManager::go.Get()) root->SetActive(false);
}

} // namespace Cindral::Dungeon::Timelines
