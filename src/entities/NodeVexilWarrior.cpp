#include "entities/NodeVexilWarrior.h"

#include "entities/VexilWarrior.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilWarrior::Setup(VexilWarrior* entity)
{
    SetupFrom(entity, "NodeVexilWarrior");
}

} // namespace Cindral::Dungeon::Entities
