#include "entities/NodeVexilWarrior.h"

#include "entities/VexilWarrior.h"

namespace Cindral::Dungeon::Entities {

void NodeVexilWarrior::Setup(VexilWarrior* entity)
{
    BindEntity(entity, "NodeVexilWarrior");
    if (entity) entity->Setup();
}

} // namespace Cindral::Dungeon::Entities
