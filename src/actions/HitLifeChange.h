#pragma once

namespace Cindral::Dungeon::Entities {
class EntityLife;
}
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Actions {

// Adds the hit's clamped value of each pool it names to that pool of the life, times `sign`:
// -1 for damage, +1 for a repair.
void ApplyHitToLife(Entities::EntityLife& life, const Grids::IHitInfo& hitInfo, int sign);

} // namespace Cindral::Dungeon::Actions
