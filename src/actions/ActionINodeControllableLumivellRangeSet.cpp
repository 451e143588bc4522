/*
 * Holds its own two sets of cells from construction on and gives the unit copies of them when the
 * effects run. The cells are raw pointers that the action does not own.
 */
#include "actions/ActionINodeControllableLumivellRangeSet.h"

#include "gameeffects/GameEffectINodeControllableLumivellRangeSet.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Actions {

// The sets come in by value and are moved, so later changes to the caller's sets do not reach the
// action.
ActionINodeControllableLumivellRangeSet::ActionINodeControllableLumivellRangeSet(Entities::INodeControllable* unit,
                                                                                 GridNodeSet mainNodes,
                                                                                 GridNodeSet weakNodes)
    : ActionItem(unit), mainNodes(std::move(mainNodes)), weakNodes(std::move(weakNodes))
{
}

void ActionINodeControllableLumivellRangeSet::ManageGameEffects()
{
    if (!item) return;
    // Fresh set objects: whoever held the old ones keeps what they were.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeControllableLumivellRangeSet>(
        item, std::make_shared<GridNodeSet>(mainNodes), std::make_shared<GridNodeSet>(weakNodes)));
}

} // namespace Cindral::Dungeon::Actions
