/*
 * Registers a marker on a map and places it, using gridPosition for the game state and position
 * for the scene object.
 */
#include "tasks/battle/ActionMapPointerAdd.h"

#include "gameeffects/GameEffectMapCindralPointerAdd.h"
#include "gameeffects/GameEffectNodeDungeonPointerSetPosition.h"
#include "timelines/StepNodeDungeonPointerSetPosition.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionMapPointerAdd::ManageGameEffects()
{
    // Both effects depend on the marker, so a missing map or marker skips the pair together, never
    // just one of them.
    if (!item || !node) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectMapCindralPointerAdd>(item, node));
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeDungeonPointerSetPosition>(node, gridPosition));
}

void ActionMapPointerAdd::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepNodeDungeonPointerSetPosition>(node, position));
}

} // namespace Cindral::Dungeon::Battle::Actions
