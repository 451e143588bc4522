#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballMoveableData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivaxFireballMoveable::NodeVexilOrrivaxFireballMoveable()
{
    data = std::make_shared<NodeVexilOrrivaxFireballMoveableData>();
}

void NodeVexilOrrivaxFireballMoveable::Setup(VexilOrrivaxFireballMoveable* entity)
{
    SetupFrom(entity, "NodeVexilOrrivaxFireballMoveable");
}

bool NodeVexilOrrivaxFireballMoveable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilOrrivaxFireballMoveableData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
