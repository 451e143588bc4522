/*
 * Clears up after a battle: one effect resets the player side's first-strike value, and one step
 * hides the battle's objective rows.
 */
#include "tasks/battle/ActionBattleEnd.h"

#include "entities/NodePlayer.h"
#include "gameeffects/GameEffectNodePlayerSetVexilInitiativeInNextBattle.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUIObjectivesHideBattle.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionBattleEnd::ManageGameEffects()
{
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    // Both the side and its data record must exist. The side is tested first, so its record is
    // never asked for through a null pointer.
    if (!side || !side->GetNodePlayerData()) {
        Brasswick::Engine::Log::Error("[ActionBattleEnd] no player side record: the enemy's first strike is not cleared");
        return;
    }
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerSetVexilInitiativeInNextBattle>(side, 0));
}

void ActionBattleEnd::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepUIObjectivesHideBattle>());
}

} // namespace Cindral::Dungeon::Battle::Actions
