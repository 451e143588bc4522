#include "entities/NodeVexilWarrior.h"

#include "entities/NodeControllableData.h"
#include "entities/VexilWarrior.h"

#include <stdexcept>

namespace Cindral::Dungeon::Entities {

void NodeVexilWarrior::Setup(VexilWarrior* entity)
{
    auto record = std::dynamic_pointer_cast<NodeControllableData>(data);
    if (!record) throw std::logic_error("NodeVexilWarrior: no data record to set up");
    record->entity = entity;
    if (entity) entity->Setup();
}

} // namespace Cindral::Dungeon::Entities
