/*
 * Gives the static fireball its presence sound and supplies the tasks and actions through which
 * the battle loads, initialises, burns and destroys it. Prepare opens the sound, OnInitialized
 * starts it and OnDestroy stops it, all on the one wrapper made in the constructor. The shared
 * map-object behaviour comes from templates that are instantiated here for this type.
 */
#include "entities/NodeVexilOrrivaxFireballStatic.h"

#include "actions/ActionNodeVexilOrrivaxFireballStaticDisintegrate.h"
#include "actions/ActionNodeVexilOrrivaxFireballStaticKilled.h"
#include "entities/NodeInteractiveDestroyable.inl"
#include "entities/NodeVexilOrrivaxFireballStaticData.h"
#include "entities/NodeVexilOrrivaxFireballStaticModel.h"
#include "entities/VexilOrrivaxFireballStatic.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Log.h"
#include "tasks/buffs/TaskLoadDataNodeVexilOrrivaxFireballStatic.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticExecute.h"
#include "tasks/interactive/TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize.h"

namespace Cindral::Dungeon::Entities {

// These explicit instantiations emit the template members in this source file, where the record,
// entity and model types are complete. Other sources can then link against them without including
// the .inl file.
template class NodeMapObject<NodeVexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticData, VexilOrrivaxFireballStatic>;
template class NodeSkilledMapObject<NodeVexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticData, VexilOrrivaxFireballStatic>;
template class NodeInteractiveDestroyable<NodeVexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticData,
                                          VexilOrrivaxFireballStatic, NodeVexilOrrivaxFireballStaticModel>;

using Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticExecute;

// The attachable is handed this object while it is still being built; it lives inside the fireball
// as a member, so the two share one lifetime.
NodeVexilOrrivaxFireballStatic::NodeVexilOrrivaxFireballStatic()
    : sfxPresenceEvent(std::make_unique<Brasswick::Sound::FmodEventInstance>()),
      fmodAttachable(this)
{
}

// Must stay in this file: deleting the sound wrapper needs its full type, which the header only
// forward-declares.
NodeVexilOrrivaxFireballStatic::~NodeVexilOrrivaxFireballStatic() = default;

void NodeVexilOrrivaxFireballStatic::Prepare()
{
    // The base preparation comes first, and a sound that cannot be made afterwards does not undo
    // it.
    NodeInteractiveDestroyable::Prepare();
    // Made in place: the steps already queued for the fireball hold this wrapper.
    if (!sfxPresenceEvent->Create(PRESENCE_EVENT, &fmodAttachable)) {
        Brasswick::Engine::Log::Warning(Describe() + ": its presence sound '" + PRESENCE_EVENT +
                                        "' cannot be made; it stays silent");
    }
}

void NodeVexilOrrivaxFireballStatic::OnInitialized()
{
    // Relies on Prepare having opened the event; before that the wrapper is empty and has nothing
    // to play.
    sfxPresenceEvent->Start(PRESENCE_START_FADE);
}

void NodeVexilOrrivaxFireballStatic::OnDestroy()
{
    // The fireball is withdrawn before its sound fades, so the 0.3 s tail belongs to an object
    // that is no longer registered.
    Despawn();
    sfxPresenceEvent->Stop(PRESENCE_STOP_FADE);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilOrrivaxFireballStatic::GetLoadTask()
{
    // Each call builds a new task around this node, as the action and task getters below do too;
    // nothing is cached between calls.
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilOrrivaxFireballStatic>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableKilled> NodeVexilOrrivaxFireballStatic::GetActionKill()
{
    return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballStaticKilled>(this);
}

std::shared_ptr<Actions::ActionINodeDestroyableDisintegrate> NodeVexilOrrivaxFireballStatic::GetActionDisintegrate()
{
    return std::make_shared<Actions::ActionNodeVexilOrrivaxFireballStaticDisintegrate>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilOrrivaxFireballStatic::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveVexilOrrivaxFireballStaticInitialize>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeVexilOrrivaxFireballStatic::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveVexilOrrivaxFireballStaticExecute>(this);
}

std::function<bool(INodeInteractive*)> NodeVexilOrrivaxFireballStatic::CanExecute() const
{
    // Built on the first call and kept for the whole run. It captures no fireball, the node to
    // judge arriving as its argument, so one instance can serve them all; callers receive a copy.
    static const std::function<bool(INodeInteractive*)> shared =
        &TaskINodeInteractiveVexilOrrivaxFireballStaticExecute::CanExecute;
    return shared;
}

} // namespace Cindral::Dungeon::Entities
