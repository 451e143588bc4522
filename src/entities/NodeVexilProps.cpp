#include "entities/NodeVexilProps.h"

#include "actions/ActionNodeVexilPropsDisintegrate.h"
#include "actions/ActionNodeVexilPropsKilled.h"
#include "entities/VexilProps.h"
#include "entities/Node.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/NodeMapObject.inl"
#include "helpers/Search.h"
#include "tasks/buffs/TaskLoadDataNodeVexilProps.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeVexilProps, NodeVexilPropsData, VexilProps>;

NodeVexilProps::NodeVexilProps() = default;
NodeVexilProps::~NodeVexilProps() = default;

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilProps::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilPropsKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilProps::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilPropsDisintegrate>(this);
}

void NodeVexilProps::RefreshSearch()
{
    NodeAttachment::RefreshSearch();
    Config::Search::NodeVexilProps.Add(this);
    Config::Search::INodeSaveables.Add(this);
}

void NodeVexilProps::Despawn()
{
    Config::Search::NodeVexilProps.Remove(this);
    Config::Search::INodeSaveables.Remove(this);
    NodeAttachment::Despawn();
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilProps::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilProps>(this);
}

} // namespace Cindral::Dungeon::Entities
