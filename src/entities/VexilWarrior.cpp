/*
 * Passes the warrior and its type names to SetupNode.
 */
#include "entities/VexilWarrior.h"

namespace Cindral::Dungeon::Entities {

void VexilWarrior::SetupData()
{
    SetupNode(this, "VexilWarrior", "NodeVexilWarrior");
}

} // namespace Cindral::Dungeon::Entities
