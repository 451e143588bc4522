/*
 * Turns an integer into the open or closed state of the record's canticle choice and applies it as
 * one game effect.
 */
#include "tasks/battle/ActionBattleCanticleChooseSet.h"

#include "gameeffects/GameEffectBattleCanticleChooseSet.h"
#include "platform/core/Log.h"
#include "tasks/exploration/BattleData.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleCanticleChooseSet::ActionBattleCanticleChooseSet(std::shared_ptr<Exploration::BattleData> battleData,
                                                             int value)
    : ActionItem(std::move(battleData)), value(value)
{
}

void ActionBattleCanticleChooseSet::ManageGameEffects()
{
    if (!item) {
        Brasswick::Engine::Log::Error("[ActionBattleCanticleChooseSet] no battle record: the canticle choice is not set");
        return;
    }
    // Any non-zero value opens the choice, negatives included: 2 and -1 both give true, 0 gives
    // false.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleCanticleChooseSet>(item, value != 0));
}

} // namespace Cindral::Dungeon::Battle::Actions
