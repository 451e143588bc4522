/*
 * Hands the level given at construction to a single game effect, which sets the awakening gauge.
 */
#include "tasks/battle/ActionAwakeInit.h"

#include "gameeffects/GameEffectDungeonAwakeSet.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionAwakeInit::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectDungeonAwakeSet>(awakeLevel));
}

} // namespace Cindral::Dungeon::Battle::Actions
