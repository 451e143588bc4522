#include "entities/NodeVexilRavager.h"

#include "entities/VexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "tasks/buffs/TaskLoadDataNodeVexilRavager.h"

namespace Cindral::Dungeon::Entities {

NodeVexilRavager::NodeVexilRavager()
{
    data = std::make_shared<NodeVexilRavagerData>();
}

void NodeVexilRavager::Setup(VexilRavager* entity)
{
    SetupFrom(entity, "NodeVexilRavager");
}

bool NodeVexilRavager::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilRavagerData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilRavager::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilRavager>(this);
}

} // namespace Cindral::Dungeon::Entities
