/*
 * Runs the revenant's two sounds alongside the base node's life cycle: both are created in
 * preparation, the presence starts at initialisation, and both fade out on destruction. Each step
 * calls the base version first. The presence wrapper exists from construction on, while the move
 * event appears only at preparation.
 */
#include "entities/NodeVexilSpindrelRevenant.h"

#include "entities/VexilSpindrelRevenant.h"
#include "entities/NodeVexilSpindrelRevenantData.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSpindrelRevenant.h"

namespace Cindral::Dungeon::Entities {

// Creating the wrapper here lets initialisation and destruction use it without a null check, even
// if preparation never ran.
NodeVexilSpindrelRevenant::NodeVexilSpindrelRevenant()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    data = std::make_shared<NodeVexilSpindrelRevenantData>();
}

// Defaulted here because unique_ptr needs the complete FmodEventInstance type to delete it, and
// the header only forward-declares it.
NodeVexilSpindrelRevenant::~NodeVexilSpindrelRevenant() = default;

void NodeVexilSpindrelRevenant::Setup(VexilSpindrelRevenant* entity)
{
    SetupFrom(entity, "NodeVexilSpindrelRevenant");
}

void NodeVexilSpindrelRevenant::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    sfxMoveEvent = std::make_unique<Brasswick::Sound::FmodEventInstance>(MOVE_EVENT, &GetFmodAttachable());
    // Made in place: the steps queued for the phantom hold this wrapper.
    if (!sfxPresenceEvent->Create(PRESENCE_EVENT, &GetFmodAttachable())) {
        // A failed creation is logged and preparation carries on; the wrapper itself stays in
        // place, so the later Start and Stop calls still have an object to act on.
        Brasswick::Engine::Log::Warning("Unit '" + Describe() + "': its presence sound '" + PRESENCE_EVENT +
                                        "' cannot be made; it stays silent");
    }
}

void NodeVexilSpindrelRevenant::InitializeKind()
{
    NodeControllableFmodAttachable::InitializeKind();
    sfxPresenceEvent->Start(PRESENCE_START_FADE);
}

void NodeVexilSpindrelRevenant::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    // Guarded, unlike the presence sound below, since this pointer is null until preparation.
    if (sfxMoveEvent) sfxMoveEvent->Stop(STOP_FADE);
    sfxPresenceEvent->Stop(STOP_FADE);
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
