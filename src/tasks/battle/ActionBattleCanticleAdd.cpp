/*
 * Puts a canticle in force in two separate passes: a game effect changes the battle record, and a
 * step shows the canticle on screen.
 */
#include "tasks/battle/ActionBattleCanticleAdd.h"

#include "gameeffects/GameEffectBattleCanticleAdd.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "tasks/exploration/BattleData.h"
#include "timelines/StepUICanticleActiveShow.h"

namespace Cindral::Dungeon::Battle::Actions {

ActionBattleCanticleAdd::ActionBattleCanticleAdd(std::shared_ptr<Exploration::BattleData> battleData,
                                                 std::shared_ptr<Hub::Canticle> canticle)
    : ActionItem(std::move(battleData)), canticle(std::move(canticle))
{
}

void ActionBattleCanticleAdd::ManageGameEffects()
{
    if (!item) {
        Brasswick::Engine::Log::Error("[ActionBattleCanticleAdd] no battle record: the canticle is not put in force");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleCanticleAdd>(item, canticle));
}

void ActionBattleCanticleAdd::ManageSteps()
{
    // The record is tested again because this pass runs apart from the effects: otherwise a
    // canticle that was never put in force would still be shown. The null test has to come before
    // ShowInUI is read.
    if (!item || !canticle || !canticle->ShowInUI) return;
    AppendStep(std::make_shared<Timelines::StepUICanticleActiveShow>(canticle));
}

} // namespace Cindral::Dungeon::Battle::Actions
