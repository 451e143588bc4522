/*
 * Takes a canticle out of force through one game effect on the battle record, which the base class
 * holds as its item.
 */
#include "tasks/battle/ActionBattleCanticleRemove.h"

#include "gameeffects/GameEffectBattleCanticleRemove.h"
#include "platform/core/Log.h"
#include "tasks/exploration/BattleData.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleCanticleRemove::ActionBattleCanticleRemove(std::shared_ptr<Exploration::BattleData> battleData,
                                                       std::shared_ptr<Hub::Canticle> canticle)
    : ActionItem(std::move(battleData)), canticle(std::move(canticle))
{
}

void ActionBattleCanticleRemove::ManageGameEffects()
{
    // Only the record is checked here: the canticle is passed to the effect as it is, even when
    // null.
    if (!item) {
        Brasswick::Engine::Log::Error("[ActionBattleCanticleRemove] no battle record: nothing is taken out of force");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleCanticleRemove>(item, canticle));
}

} // namespace Cindral::Dungeon::Battle::Actions
