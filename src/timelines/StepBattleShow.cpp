#include "timelines/StepBattleShow.h"

#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Timelines {

void StepBattleShow::Start()
{
    if (Brasswick::Engine::GameObject* root = Battle::BattleManager::go.Get()) root->SetActive(true);
}

} // namespace Cindral::Dungeon::Timelines
