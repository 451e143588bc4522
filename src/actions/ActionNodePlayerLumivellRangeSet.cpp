/*
 * Hands a side and two shared cell sets to one game effect, which makes the change.
 */
#include "actions/ActionNodePlayerLumivellRangeSet.h"

#include "gameeffects/GameEffectNodePlayerLumivellRangeSet.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Actions {

ActionNodePlayerLumivellRangeSet::ActionNodePlayerLumivellRangeSet(Entities::NodePlayer* side, SharedSet mainNodes,
                                                                   SharedSet weakNodes)
    : ActionItem(side), mainNodes(std::move(mainNodes)), weakNodes(std::move(weakNodes))
{
}

void ActionNodePlayerLumivellRangeSet::ManageGameEffects()
{
    // Without a side there is nothing to store on, so no effect is applied.
    if (!item) return;
    // The shared pointers are not moved out, so this action still holds both sets.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerLumivellRangeSet>(
        item, mainNodes, weakNodes));
}

} // namespace Cindral::Dungeon::Actions
