/*
 * Applies the same position effect that ActionMapPointerAdd uses, but without adding the marker to
 * a map.
 */
#include "tasks/battle/ActionNodeDungeonPointerSetPosition.h"

#include "gameeffects/GameEffectNodeDungeonPointerSetPosition.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionNodeDungeonPointerSetPosition::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeDungeonPointerSetPosition>(item, gridPosition));
}

} // namespace Cindral::Dungeon::Battle::Actions
