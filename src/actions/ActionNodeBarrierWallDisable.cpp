/*
 * Turns a wall off through one effect for its state and one step for its model. The effect carries
 * the rule change; the step on its own would only alter what is seen.
 */
#include "actions/ActionNodeBarrierWallDisable.h"

#include "gameeffects/GameEffectNodeBarrierWallDisable.h"
#include "timelines/StepNodeBarrierWallDisable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeBarrierWallDisable::ActionNodeBarrierWallDisable(Entities::NodeBarrierWall* item) : ActionItem(item) {}

void ActionNodeBarrierWallDisable::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeBarrierWallDisable>(item));
}

void ActionNodeBarrierWallDisable::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepNodeBarrierWallDisable>(item));
}

} // namespace Cindral::Dungeon::Actions
