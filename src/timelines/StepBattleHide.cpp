/*
 * Supplies the battle's root object, read from the manager's static reference at each call instead
 * of being stored in the step.
 */
#include "timelines/StepBattleHide.h"

#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"

namespace Cindral::Dungeon::Timelines {

Brasswick::Engine::GameObject* StepBattleHide::Root() const
{
    return Battle::BattleManager::go.Get();
}

} // namespace Cindral::Dungeon::Timelines
