/*
 * Sets a mark on an interactive object through one game effect; the action neither watches the
 * gauge nor runs the object, it just hands the node to the effect.
 */
#include "actions/ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease.h"

#include "gameeffects/GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease::ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease(Entities::INodeInteractive* item) : ActionItem(item) {}

void ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeInteractiveExecuteWhenAwakeGaugeIncrease>(item));
}

} // namespace Cindral::Dungeon::Actions
