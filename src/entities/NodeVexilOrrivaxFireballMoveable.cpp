/*
 * Ties the moving fireball's looping sound to the life of its unit. Preparation opens the event on
 * the existing wrapper, initialisation starts it and destruction stops it, with the base class's
 * step run first each time. The class also fixes which kind of record and which load task belong
 * to this unit.
 */
#include "entities/NodeVexilOrrivaxFireballMoveable.h"

#include "entities/VexilOrrivaxFireballMoveable.h"
#include "entities/NodeVexilOrrivaxFireballMoveableData.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivaxFireballMoveable.h"

namespace Cindral::Dungeon::Entities {

NodeVexilOrrivaxFireballMoveable::NodeVexilOrrivaxFireballMoveable()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
    // The unit owns a record of its own kind from construction on, the same kind that AcceptsData
    // demands.
    data = std::make_shared<NodeVexilOrrivaxFireballMoveableData>();
}

// Defined here, where the sound wrapper's type is complete; the header only declares it, and the
// unique_ptr needs the full type to delete it.
NodeVexilOrrivaxFireballMoveable::~NodeVexilOrrivaxFireballMoveable() = default;

void NodeVexilOrrivaxFireballMoveable::Setup(VexilOrrivaxFireballMoveable* entity)
{
    SetupFrom(entity, "NodeVexilOrrivaxFireballMoveable");
}

void NodeVexilOrrivaxFireballMoveable::PrepareKind()
{
    NodeControllableFmodAttachable::PrepareKind();
    // Made in place: the steps already queued for the fireball hold this wrapper.
    if (!sfxPresenceEvent->Create(PRESENCE_EVENT, &GetFmodAttachable())) {
        // A failed creation only warns: preparation carries on, and the later Start and Stop are
        // still called on the wrapper.
        Brasswick::Engine::Log::Warning("Unit '" + Describe() + "': its presence sound '" + PRESENCE_EVENT +
                                        "' cannot be made; it stays silent");
    }
}

void NodeVexilOrrivaxFireballMoveable::InitializeKind()
{
    NodeControllableFmodAttachable::InitializeKind();
    sfxPresenceEvent->Start(PRESENCE_START_FADE);
}

void NodeVexilOrrivaxFireballMoveable::OnDestroy()
{
    NodeControllableFmodAttachable::OnDestroy();
    sfxPresenceEvent->Stop(PRESENCE_STOP_FADE);
}

bool NodeVexilOrrivaxFireballMoveable::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The cast also admits records derived from this kind; a plain unit record is refused.
    return dynamic_cast<const NodeVexilOrrivaxFireballMoveableData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivaxFireballMoveable::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivaxFireballMoveable>(this);
}

} // namespace Cindral::Dungeon::Entities
