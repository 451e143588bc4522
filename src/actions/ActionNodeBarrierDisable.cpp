/*
 * Splits the switch-off in two: an effect changes the barrier's state, and a step shows it on the
 * model. Both get the same barrier, so state and picture concern one object.
 */
#include "actions/ActionNodeBarrierDisable.h"

#include "gameeffects/GameEffectNodeBarrierDisable.h"
#include "timelines/StepNodeBarrierDisable.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeBarrierDisable::ActionNodeBarrierDisable(Entities::NodeBarrier* item) : ActionItem(item) {}

void ActionNodeBarrierDisable::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeBarrierDisable>(item));
}

void ActionNodeBarrierDisable::ManageSteps()
{
    AppendStep(std::make_shared<Timelines::StepNodeBarrierDisable>(item));
}

} // namespace Cindral::Dungeon::Actions
