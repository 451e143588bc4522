/*
 * Leaves the countdown to one effect given the holder and the buff; the shared pointer keeps the
 * buff alive as long as the action exists.
 */
#include "actions/ActionINodeBuffableEndTurn.h"

#include "data/Buff.h"
#include "gameeffects/GameEffectINodeBuffableEndTurn.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeBuffableEndTurn::ActionINodeBuffableEndTurn(Entities::INodeBuffable* node, std::shared_ptr<Data::Buff> buff)
    : ActionItem(node),
      buff(std::move(buff))
{
}

void ActionINodeBuffableEndTurn::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeBuffableEndTurn>(item, buff));
}

} // namespace Cindral::Dungeon::Actions
