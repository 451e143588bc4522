/*
 * Marks the end of the mission on the player's side, which it takes from DungeonManager and not
 * from the action's item.
 */
#include "tasks/battle/ActionMissionEnded.h"

#include "gameeffects/GameEffectNodePlayerMissionEnded.h"
#include "hub/Mission.h"
#include "tasks/exploration/DungeonManager.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

ActionMissionEnded::ActionMissionEnded(std::shared_ptr<Hub::Mission> mission) : ActionItem(std::move(mission)) {}

ActionMissionEnded::~ActionMissionEnded() = default;

void ActionMissionEnded::ManageGameEffects()
{
    // The side is looked up when the effects are managed, not when the action is built; with no
    // side, nothing is applied.
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    if (!side) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerMissionEnded>(side));
}

} // namespace Cindral::Dungeon::Battle::Actions
