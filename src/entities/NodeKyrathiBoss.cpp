/*
 * Gives the boss's node its record, loader and step sound. Setup fills the record from the entity,
 * PrepareKind makes the sound, and OnDestroy stops it.
 */
#include "entities/NodeKyrathiBoss.h"

#include "entities/KyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/buffs/TaskLoadDataNodeKyrathiBoss.h"

namespace Cindral::Dungeon::Entities {

NodeKyrathiBoss::NodeKyrathiBoss()
{
    data = std::make_shared<NodeKyrathiBossData>();
}

// Defined here because the header only forward-declares FmodEventInstance, and unique_ptr needs
// the full type to delete it.
NodeKyrathiBoss::~NodeKyrathiBoss() = default;

void NodeKyrathiBoss::Setup(KyrathiBoss* entity)
{
    SetupFrom(entity, "NodeKyrathiBoss");
    auto* record = dynamic_cast<NodeKyrathiBossData*>(data.get());
    // The record's setup takes a reference, so a null entity must stop here.
    if (entity && record) record->SetupFrom(*entity);
}

void NodeKyrathiBoss::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
}

void NodeKyrathiBoss::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // Still null if the node is destroyed before preparation.
    if (sfxMoveEvent) sfxMoveEvent->Stop(MOVE_STOP_FADE);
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
