/*
 * Connects the drudge entity to its node through SetupNode.
 */
#include "entities/Drudge.h"

namespace Cindral::Dungeon::Entities {

void Drudge::SetupData()
{
    SetupNode(this, "Drudge", "NodeDrudge");
}

} // namespace Cindral::Dungeon::Entities
