#include "tasks/exploration/NodeDungeonEventEmpty.h"

#include "tasks/exploration/NodeDungeonEventEmptyData.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEventEmpty::NodeDungeonEventEmpty() : NodeDungeonEvent(std::make_shared<NodeDungeonEventEmptyData>()) {}

bool NodeDungeonEventEmpty::AcceptsData(const NodeDungeonEventData& record) const
{
    return dynamic_cast<const NodeDungeonEventEmptyData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventEmpty::GetTaskShow(float /*scale*/)
{
    return nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventEmpty::GetTaskHide()
{
    return nullptr;
}

} // namespace Cindral::Dungeon::Exploration
