/*
 * Supplies the same battle root as StepBattleHide; the two differ in the flag they pass to
 * StepViewRoot.
 */
#include "timelines/StepBattleShow.h"

#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Timelines {

Brasswick::Engine::GameObject* StepBattleShow::Root() const
{
    return Battle::BattleManager::go.Get();
}

} // namespace Cindral::Dungeon::Timelines
