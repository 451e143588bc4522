/*
 * Leaves the count to one effect given the holder and the buff; what follows when the charges run
 * out is not decided here.
 */
#include "actions/ActionINodeBuffableUse.h"

#include "data/Buff.h"
#include "gameeffects/GameEffectINodeBuffableUse.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeBuffableUse::ActionINodeBuffableUse(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff)
    : ActionItem(node),
      buff(std::move(buff))
{
}

void ActionINodeBuffableUse::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableUse>(item, buff));
}

} // namespace Cindral::Dungeon::Actions
