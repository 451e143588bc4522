#include "entities/NodeKyrathiBoss.h"

#include "entities/KyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "tasks/buffs/TaskLoadDataNodeKyrathiBoss.h"

namespace Cindral::Dungeon::Entities {

NodeKyrathiBoss::NodeKyrathiBoss()
{
    data = std::make_shared<NodeKyrathiBossData>();
}

void NodeKyrathiBoss::Setup(KyrathiBoss* entity)
{
    SetupFrom(entity, "NodeKyrathiBoss");
}

bool NodeKyrathiBoss::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeKyrathiBossData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeKyrathiBoss::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeKyrathiBoss>(this);
}

} // namespace Cindral::Dungeon::Entities
