#include "tasks/exploration/NodeDungeonEventDefault.h"

#include "tasks/exploration/NodeDungeonEventDefaultData.h"

namespace Cindral::Dungeon::Exploration {

NodeDungeonEventDefault::NodeDungeonEventDefault() : NodeDungeonEvent(std::make_shared<NodeDungeonEventDefaultData>()) {}

bool NodeDungeonEventDefault::AcceptsData(const NodeDungeonEventData& record) const
{
    return dynamic_cast<const NodeDungeonEventDefaultData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventDefault::GetTaskShow(float /*scale*/)
{
    return nullptr;
}

std::shared_ptr<Blackbox::Tasks::Task> NodeDungeonEventDefault::GetTaskHide()
{
    return nullptr;
}

} // namespace Cindral::Dungeon::Exploration
