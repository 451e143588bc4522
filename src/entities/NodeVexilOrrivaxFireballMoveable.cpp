#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballMoveableData.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivaxFireballMoveable.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivaxFireballMoveable::NodeVexilOrrivaxFireballMoveable()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    data = std::make_shared<NodeVexilOrrivaxFireballMoveableData>();
}

NodeVexilOrrivaxFireballMoveable::~NodeVexilOrrivaxFireballMoveable() = default;

void NodeVexilOrrivaxFireballMoveable::Setup(VexilOrrivaxFireballMoveable* entity)
{
    SetupFrom(entity, "NodeVexilOrrivaxFireballMoveable");
}

bool NodeVexilOrrivaxFireballMoveable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilOrrivaxFireballMoveableData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivaxFireballMoveable::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivaxFireballMoveable>(this);
}

} // namespace Cindral::Dungeon::Entities
