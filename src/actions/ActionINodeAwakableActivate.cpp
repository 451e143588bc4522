/*
 * Leaves the whole change to one game effect, built anew on each run from the stored item; the
 * action keeps no other state.
 */
#include "actions/ActionINodeAwakableActivate.h"

#include "gameeffects/GameEffectINodeAwakableActivate.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeAwakableActivate::ActionINodeAwakableActivate(Entities::INodeAwakable* item) : ActionItem(item) {}

void ActionINodeAwakableActivate::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeAwakableActivate>(item));
}

} // namespace Cindral::Dungeon::Actions
