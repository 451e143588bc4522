/*
 * Arms the wall through one effect alone; with an empty step side, the action leaves its display
 * to others.
 */
#include "actions/ActionNodeBarrierWallExecute.h"

#include "gameeffects/GameEffectNodeBarrierWallAutoExecute.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeBarrierWallExecute::ActionNodeBarrierWallExecute(Entities::NodeBarrierWall* item) : ActionItem(item) {}

void ActionNodeBarrierWallExecute::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeBarrierWallAutoExecute>(item));
}

} // namespace Cindral::Dungeon::Actions
