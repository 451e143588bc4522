#include "timelines/StepExplorationShow.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationShow::Start()
{
    Blackbox::StandInCalls::Note("StepExplorationShow");
    if (Brasswick::Engine::GameObject* root = Exploration::DungeonManager::go.Get()) root->SetActive(true);
}

} // namespace Cindral::Dungeon::Timelines
