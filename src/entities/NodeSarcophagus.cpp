/*
 * Builds the shared spawner templates for the sarcophagus and supplies its tasks, execution check
 * and loader. It also looks up the coffin model while preparing.
 */
#include "entities/NodeSarcophagus.h"

#include "entities/NodeSarcophagusData.h"
#include "entities/NodeSpawner.inl"
#include "entities/Sarcophagus.h"
#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "tasks/buffs/TaskLoadDataNodeSarcophagus.h"
#include "tasks/interactive/TaskINodeInteractiveSarcophagusExecute.h"
#include "tasks/interactive/TaskINodeInteractiveSarcophagusInitialize.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeSarcophagus, NodeSarcophagusData, Sarcophagus>;
template class NodeSpawner<NodeSarcophagus, NodeSarcophagusData, Sarcophagus>;

NodeSarcophagus::NodeSarcophagus() = default;

NodeSarcophagus::~NodeSarcophagus() = default;

void NodeSarcophagus::Prepare()
{
    NodeSpawner::Prepare();
    // GetModel only reads this stored reference, so it has no model to give until Prepare has run.
    model = GetGameObject()->GetComponentInChildren<NodeRenderer3DModelSarcophagus>(true);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeSarcophagus::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveSarcophagusInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeSarcophagus::GetTaskExecute()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveSarcophagusExecute>();
}

NodeSarcophagus::Check NodeSarcophagus::CanExecute() const
{
    // One check is shared by all sarcophagi: it holds no node of its own and tests the one passed
    // to it.
    static const Check shared = &Interactive::Tasks::TaskINodeInteractiveSarcophagusExecute::CanExecute;
    return shared;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeSarcophagus::GetLoadTask()
{
    // The loader is created for this node, unlike the initialise and execute tasks, which are
    // built without one.
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeSarcophagus>(this);
}

} // namespace Cindral::Dungeon::Entities
