/*
 * Clears a collector's count for the turn through one game effect, the counterpart of the one
 * ActionINodeHackerCollect applies; nothing is shown.
 */
#include "actions/ActionINodeHackerTurnReset.h"

#include "gameeffects/GameEffectINodeHackerCollectReset.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionINodeHackerTurnReset::ActionINodeHackerTurnReset(Entities::INodeHacker* item) : ActionItem(item) {}

void ActionINodeHackerTurnReset::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeHackerCollectReset>(item));
}

} // namespace Cindral::Dungeon::Actions
