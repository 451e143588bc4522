/*
 * Constructor and destructor are defined where the outline's type is complete, which unique_ptr
 * needs to delete it.
 */
#include "entities/AreaSpawnInfo.h"

#include "grid/GridBorderOutsideOutline.h"

namespace Cindral::Dungeon::Interactive {

AreaSpawnInfo::AreaSpawnInfo() = default;
AreaSpawnInfo::~AreaSpawnInfo() = default;

} // namespace Cindral::Dungeon::Interactive
