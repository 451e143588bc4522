#pragma once

namespace Cindral::Dungeon::Entities {
class IAreaSpawn;
class INodePlayable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class GridNode;
class IGridNodeDirection;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Config {

// Where units may be deployed: the spawn zones (reinforcement zones never count).
class SearchIAreaSpawnConstraints {
public:
    // Not a reinforcement zone; false for null.
    static bool IsForSpawn(Dungeon::Entities::IAreaSpawn* zone);
    // Some spawn zone lists the cell; false for null.
    static bool InArea(const Dungeon::Grids::GridNode* cell);
    // A one-cell unit on a spawn zone cell; a larger one where the rest of its square, growing
    // up and right from the destination, exists and is walkable (the destination itself and
    // the zones are not tested: the deployment offers only free spawn cells). False for a null
    // unit or destination.
    static bool CanSpawn(Dungeon::Entities::INodePlayable* unit, Dungeon::Grids::GridNode* destination);
    // The neighbour in that direction when it exists and is walkable, else null.
    static Dungeon::Grids::GridNode* GetGridNode(const Dungeon::Grids::GridNode* cell,
                                                 const Dungeon::Grids::IGridNodeDirection& direction);
};

} // namespace Cindral::Config
