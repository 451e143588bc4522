#include "entities/NodeSarcophagus.h"

#include "entities/Sarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeMapObject.inl"
#include "tasks/buffs/TaskLoadDataNodeSarcophagus.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeSarcophagus, NodeSarcophagusData, Sarcophagus>;

NodeSarcophagus::NodeSarcophagus() = default;

NodeSarcophagus::~NodeSarcophagus() = default;

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeSarcophagus::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeSarcophagus>(this);
}

} // namespace Cindral::Dungeon::Entities
