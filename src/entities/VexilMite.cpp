#include "entities/VexilMite.h"

namespace Cindral::Dungeon::Entities {

void VexilMite::SetupData()
{
    SetupNode(this, "VexilMite", "NodeMites");
}

} // namespace Cindral::Dungeon::Entities
