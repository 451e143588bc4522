/*
 * Makes the concrete selection action when GetAction is called; a null unit, or one without a
 * side, gets the AI's version, so callers receive an action in every case.
 */
#include "actions/ActionINodeControllableSelect.h"

#include "actions/ActionINodeControllableSelectAI.h"
#include "actions/ActionINodeControllableSelectMe.h"
#include "entities/INodeControllable.h"
#include "entities/Player.h"

namespace Cindral::Dungeon::Actions {

std::shared_ptr<Blackbox::Actions::Action> ActionINodeControllableSelect::GetAction()
{
    const auto side = item ? item->GetPlayer() : nullptr;
    if (side && side->isControllable) return std::make_shared<ActionINodeControllableSelectMe>(item);
    return std::make_shared<ActionINodeControllableSelectAI>(item);
}

} // namespace Cindral::Dungeon::Actions
