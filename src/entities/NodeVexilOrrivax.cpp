#include "entities/NodeVexilOrrivax.h"

#include "entities/VexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivax.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivax::NodeVexilOrrivax() : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    data = std::make_shared<NodeVexilOrrivaxData>();
}

NodeVexilOrrivax::~NodeVexilOrrivax() = default;

void NodeVexilOrrivax::Setup(VexilOrrivax* entity)
{
    SetupFrom(entity, "NodeVexilOrrivax");
    // The kind's own field; the tactical point came with the collectable record's set-up.
    auto record = std::dynamic_pointer_cast<NodeVexilOrrivaxData>(data);
    if (entity && record) record->isActivated = entity->isActivated;
}

bool NodeVexilOrrivax::IsDestroyable() const
{
    const auto* record = dynamic_cast<const NodeVexilOrrivaxData*>(&Record());
    return record && record->isActive && record->isActivated;
}

bool NodeVexilOrrivax::AcceptsData(const Saves::ISavedInjectable& record) const
{
    return dynamic_cast<const NodeVexilOrrivaxData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivax::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivax>(this);
}

} // namespace Cindral::Dungeon::Entities
