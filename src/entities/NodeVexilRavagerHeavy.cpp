#include "entities/NodeVexilRavagerHeavy.h"

#include "entities/VexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "tasks/buffs/TaskLoadDataNodeVexilRavagerHeavy.h"

namespace Cindral::Dungeon::Entities {

NodeVexilRavagerHeavy::NodeVexilRavagerHeavy()
{
    data = std::make_shared<NodeVexilRavagerHeavyData>();
}

void NodeVexilRavagerHeavy::Setup(VexilRavagerHeavy* entity)
{
    SetupFrom(entity, "NodeVexilRavagerHeavy");
}

bool NodeVexilRavagerHeavy::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilRavagerHeavyData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilRavagerHeavy::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilRavagerHeavy>(this);
}

} // namespace Cindral::Dungeon::Entities
