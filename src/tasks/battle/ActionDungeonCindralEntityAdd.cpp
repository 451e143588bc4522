/*
 * Adds a unit to the player's team through a game effect, after checking its type and that it is
 * not already in.
 */
#include "tasks/battle/ActionDungeonCindralEntityAdd.h"

#include "entities/INodePlayable.h"
#include "gameeffects/GameEffectCindralEntityAdd.h"
#include "tasks/exploration/DungeonManager.h"

#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionDungeonCindralEntityAdd::ManageGameEffects()
{
    // Gives null both for a null item and for a unit that is not playable, so neither goes
    // further.
    auto* playable = dynamic_cast<Entities::INodePlayable*>(item);
    if (!playable) return;
    auto& team = Exploration::DungeonManager::cindralPlayables;
    if (std::find(team.begin(), team.end(), playable) != team.end()) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectCindralEntityAdd>(playable));
}

} // namespace Cindral::Dungeon::Battle::Actions
