#include "timelines/StepExplorationHide.h"

#include "blackbox/StandInCalls.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Timelines {

void StepExplorationHide::Start()
{
    Blackbox::StandInCalls::Note("StepExplorationHide");
    if (Brasswick::Engine::GameObject* root = Exploration::DungeonManager::go.Get()) root->SetActive(false);
}

} // namespace Cindral::Dungeon::Timelines
