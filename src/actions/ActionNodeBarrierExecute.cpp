/*
 * Applies a single effect to the barrier and has no step side, so arming it queues nothing to
 * play.
 */
#include "actions/ActionNodeBarrierExecute.h"

#include "gameeffects/GameEffectNodeBarrierAutoExecute.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeBarrierExecute::ActionNodeBarrierExecute(Entities::NodeBarrier* item) : ActionItem(item) {}

void ActionNodeBarrierExecute::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeBarrierAutoExecute>(item));
}

} // namespace Cindral::Dungeon::Actions
