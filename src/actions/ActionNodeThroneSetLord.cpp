/*
 * Applies one game effect that carries the throne and the lord's id; the constructor moves the id
 * in, and the member keeps it afterwards.
 */
#include "actions/ActionNodeThroneSetLord.h"

#include "gameeffects/GameEffectNodeThroneSetLord.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Actions {

ActionNodeThroneSetLord::ActionNodeThroneSetLord(Entities::NodeThrone* item, Brasswick::Engine::Guid lordGuid) : ActionItem(item), lordGuid(std::move(lordGuid)) {}

void ActionNodeThroneSetLord::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeThroneSetLord>(item, lordGuid));
}

} // namespace Cindral::Dungeon::Actions
