/*
 * Hands the unit the two shared pointers and keeps its own, so a cell later added to a set through
 * one side is seen by the other.
 */
#include "gameeffects/GameEffectINodeControllableLumivellRangeSet.h"

#include "entities/INodeControllable.h"

#include <utility>

namespace Cindral::Dungeon::Blackbox::GameEffects {

GameEffectINodeControllableLumivellRangeSet::GameEffectINodeControllableLumivellRangeSet(
    Entities::INodeControllable* item, std::shared_ptr<std::unordered_set<Grids::GridNode*>> mainNodes,
    std::shared_ptr<std::unordered_set<Grids::GridNode*>> weakNodes)
    : GameEffectItem(item), mainNodes(std::move(mainNodes)), weakNodes(std::move(weakNodes))
{
}

void GameEffectINodeControllableLumivellRangeSet::Apply()
{
    // Only the unit is required; a null set pointer is passed on as null.
    Require(item, "unit").SetLumivellRange(mainNodes, weakNodes);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
