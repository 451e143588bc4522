/*
 * Has the same shape as ActionINodeAwakableActivate: one effect made on each run from the stored
 * item, with no steps to show it.
 */
#include "actions/ActionINodeAwakableDeactivate.h"

#include "gameeffects/GameEffectINodeAwakableDeactivate.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeAwakableDeactivate::ActionINodeAwakableDeactivate(Entities::INodeAwakable* item) : ActionItem(item) {}

void ActionINodeAwakableDeactivate::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeAwakableDeactivate>(item));
}

} // namespace Cindral::Dungeon::Actions
