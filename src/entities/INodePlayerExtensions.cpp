/*
 * Decides which side an entity stands on by asking the dungeon manager for the side of a faction
 * type and comparing Player assets.
 */
#include "entities/INodePlayerExtensions.h"

#include "entities/Faction.h"
#include "entities/INodePlayer.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Entities {

namespace {

bool IsOfSide(const INodePlayer* node, Faction::TYPE type)
{
    if (!node) return false;
    const NodePlayer* side = Exploration::DungeonManager::GetPlayer(type);
    const std::shared_ptr<Player> sideAsset = side ? side->GetPlayer() : nullptr;
    // Shared pointers compare by address, so both must point to the same object. Testing sideAsset
    // first keeps a side without an asset from matching an entity without one.
    return sideAsset && node->GetPlayer() == sideAsset;
}

} // namespace

bool INodePlayerExtensions::IsCindral(const INodePlayer* node)
{
    return IsOfSide(node, Faction::TYPE::CINDRAL);
}

bool INodePlayerExtensions::IsVexil(const INodePlayer* node)
{
    return IsOfSide(node, Faction::TYPE::VEXIL);
}

bool INodePlayerExtensions::IsKyrathi(const INodePlayer* node)
{
    return IsOfSide(node, Faction::TYPE::KYRATHI);
}

bool INodePlayerExtensions::IsScannable(const INodePlayer* node)
{
    return IsVexil(node) || IsKyrathi(node);
}

} // namespace Cindral::Dungeon::Entities
