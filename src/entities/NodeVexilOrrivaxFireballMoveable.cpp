#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include "entities/NodeVexilOrrivaxFireballMoveableData.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivaxFireballMoveable::NodeVexilOrrivaxFireballMoveable()
{
    data = std::make_shared<NodeVexilOrrivaxFireballMoveableData>();
}

bool NodeVexilOrrivaxFireballMoveable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilOrrivaxFireballMoveableData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
