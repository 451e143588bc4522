/*
 * Picks the concrete unselect action by the unit's side: the player's version for a controllable
 * side, the AI version otherwise.
 */
#include "actions/ActionINodeControllableUnSelect.h"

#include "actions/ActionINodeControllableUnSelectAI.h"
#include "actions/ActionINodeControllableUnSelectMe.h"
#include "entities/INodeControllable.h"
#include "entities/Player.h"

namespace Cindral::Dungeon::Actions {

std::shared_ptr<Blackbox::Actions::Action> ActionINodeControllableUnSelect::GetAction()
{
    // A missing unit or a unit without a player falls through to the AI version.
    const auto side = item ? item->GetPlayer() : nullptr;
    if (side && side->isControllable) return std::make_shared<ActionINodeControllableUnSelectMe>(item);
    return std::make_shared<ActionINodeControllableUnSelectAI>(item);
}

} // namespace Cindral::Dungeon::Actions
