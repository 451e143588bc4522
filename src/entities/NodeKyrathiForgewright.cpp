#include "entities/NodeKyrathiForgewright.h"

#include "entities/KyrathiForgewright.h"
#include "entities/NodeForgewrightExtensions.h"
#include "entities/NodeKyrathiForgewrightData.h"
#include "tasks/buffs/TaskLoadDataNodeKyrathiForgewright.h"

namespace Cindral::Dungeon::Entities {

NodeKyrathiForgewright::NodeKyrathiForgewright()
{
    data = std::make_shared<NodeKyrathiForgewrightData>();
}

void NodeKyrathiForgewright::Setup(KyrathiForgewright* entity)
{
    SetupFrom(entity, "NodeKyrathiForgewright");
}

bool NodeKyrathiForgewright::CanUseTacticalPoint() const
{
    return NodeForgewrightExtensions::ExtraMovementUsesTacticalPoints();
}

bool NodeKyrathiForgewright::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeKyrathiForgewrightData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeKyrathiForgewright::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeKyrathiForgewright>(this);
}

} // namespace Cindral::Dungeon::Entities
