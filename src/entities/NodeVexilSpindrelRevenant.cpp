#include "entities/NodeVexilSpindrelRevenant.h"

#include "entities/VexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelRevenantData.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSpindrelRevenant.h"

namespace Cindral::Dungeon::Entities {

NodeVexilSpindrelRevenant::NodeVexilSpindrelRevenant()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    data = std::make_shared<NodeVexilSpindrelRevenantData>();
}

NodeVexilSpindrelRevenant::~NodeVexilSpindrelRevenant() = default;

void NodeVexilSpindrelRevenant::Setup(VexilSpindrelRevenant* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelRevenant");
}

bool NodeVexilSpindrelRevenant::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilSpindrelRevenantData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilSpindrelRevenant::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilSpindrelRevenant>(this);
}

} // namespace Cindral::Dungeon::Entities
