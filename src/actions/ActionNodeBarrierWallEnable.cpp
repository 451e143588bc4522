/*
 * Turns a wall on in two parts, a state effect and a model step built from the same pointer, so
 * that both act on the wall given at construction.
 */
#include "actions/ActionNodeBarrierWallEnable.h"

#include "gameeffects/GameEffectNodeBarrierWallEnable.h"
#include "timelines/StepNodeBarrierWallEnable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeBarrierWallEnable::ActionNodeBarrierWallEnable(Entities::NodeBarrierWall* item) : ActionItem(item) {}

void ActionNodeBarrierWallEnable::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeBarrierWallEnable>(item));
}

void ActionNodeBarrierWallEnable::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepNodeBarrierWallEnable>(item));
}

} // namespace Cindral::Dungeon::Actions
