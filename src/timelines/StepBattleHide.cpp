#include "timelines/StepBattleHide.h"

#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Timelines {

void StepBattleHide::Start()
{
    if (Brasswick::Engine::GameObject* root = Battle::BattleManager::go.Get()) root->SetActive(false);
}

} // namespace Cindral::Dungeon::Timelines
