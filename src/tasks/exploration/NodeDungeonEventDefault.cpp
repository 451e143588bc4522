/*
 * Supplies the ordinary kind of event node: its record class and its show and hide tasks, with the
 * rest left to the base class.
 */
#include "tasks/exploration/NodeDungeonEventDefault.h"

#include "tasks/exploration/NodeDungeonEventDefaultData.h"
#include "tasks/exploration/TaskINodeDungeonEventDefaultHide.h"
#include "tasks/exploration/TaskINodeDungeonEventDefaultShow.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEventDefault::NodeDungeonEventDefault() : NodeDungeonEvent(std::make_shared<NodeDungeonEventDefaultData>()) {}

// Also true for a class derived from the default record; a record of a sibling kind fails the
// cast, and SetData then stores null.
bool NodeDungeonEventDefault::AcceptsData(const NodeDungeonEventData& record) const
{
    return dynamic_cast<const NodeDungeonEventDefaultData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventDefault::GetTaskShow(float scale)
{
    return std::make_shared<Tasks::TaskINodeDungeonEventDefaultShow>(this, scale);
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventDefault::GetTaskHide()
{
    return std::make_shared<Tasks::TaskINodeDungeonEventDefaultHide>(this);
}

} // namespace Cindral::Dungeon::Exploration
