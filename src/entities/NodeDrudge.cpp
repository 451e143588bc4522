/*
 * Gives a new node a servant record of its own and accepts just that type or one derived from it.
 */
#include "entities/NodeDrudge.h"

#include "entities/NodeDrudgeData.h"

namespace Cindral::Dungeon::Entities {

NodeDrudge::NodeDrudge()
{
    data = std::make_shared<NodeDrudgeData>();
}

bool NodeDrudge::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeDrudgeData*>(&record) != nullptr;
}

} // namespace Cindral::Dungeon::Entities
