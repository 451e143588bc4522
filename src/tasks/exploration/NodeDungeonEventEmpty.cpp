/*
 * Supplies the kind of event node with an empty record class of its own, which serves to tell its
 * records from those of other kinds.
 */
#include "tasks/exploration/NodeDungeonEventEmpty.h"

#include "tasks/exploration/NodeDungeonEventEmptyData.h"
#include "tasks/exploration/TaskINodeDungeonEventEmptyHide.h"
#include "tasks/exploration/TaskINodeDungeonEventEmptyShow.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEventEmpty::NodeDungeonEventEmpty() : NodeDungeonEvent(std::make_shared<NodeDungeonEventEmptyData>()) {}

bool NodeDungeonEventEmpty::AcceptsData(const NodeDungeonEventData& record) const
{
    return dynamic_cast<const NodeDungeonEventEmptyData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventEmpty::GetTaskShow(float /*scale*/)
{
    // The scale is dropped because this show task takes only the node, passed as a plain pointer
    // that does not keep it alive.
    return std::make_shared<Tasks::TaskINodeDungeonEventEmptyShow>(this);
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventEmpty::GetTaskHide()
{
    return std::make_shared<Tasks::TaskINodeDungeonEventEmptyHide>(this);
}

} // namespace Cindral::Dungeon::Exploration
