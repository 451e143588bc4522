#include "entities/NodeVexilSorveth.h"

#include "entities/VexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "helpers/Search.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSorveth.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSorveth::NodeVexilSorveth()
{
    data = std::make_shared<NodeVexilSorvethData>();
}

void NodeVexilSorveth::Setup(VexilSorveth* entity)
{
    SetupFrom(entity, "NodeVexilSorveth");
}

void NodeVexilSorveth::DeactiveOverwatchArea()
{
    if (overwatchArea) Config::Search::IAreaTriggers.Remove(overwatchArea.get());
}

void NodeVexilSorveth::DespawnKind()
{
    NodeControllableCollectable::DespawnKind();
    DeactiveOverwatchArea();
}

bool NodeVexilSorveth::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSorvethData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilSorveth::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilSorveth>(this);
}

} // namespace Cindral::Dungeon::Entities
