/*
 * Runs a laser barrier's switching, its two ambient loops and the tasks that drive it as an
 * interactive object. Prepare has to come before Enable, because it creates the loop sounds that
 * Enable tests for validity. Enable and Disable pass the laser work to SwitchLaser and then handle
 * the loops, with a static index shared by all barriers deciding which loop is next.
 */
#include "entities/NodeBarrier.h"

#include "entities/Barrier.h"
#include "entities/Node.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierFence.h"
#include "entities/NodeLaserBarrier.inl"
#include "framework/sound/FmodEventInstance.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskLoadDataNodeBarrier.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierExecute.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierInitialize.h"

namespace Cindral::Dungeon::Entities {

template class NodeMapObject<NodeBarrier, NodeBarrierData, Barrier>;
// The template bodies come from the .inl included above and are instantiated here, where the
// record, entity and fence classes are complete; the header only declares them.
template class NodeLaserBarrier<NodeBarrier, NodeBarrierData, Barrier, NodeBarrierFence>;

using Interactive::Tasks::TaskINodeInteractiveBarrierExecute;

NodeBarrier::NodeBarrier()
    : sfxLoop1(std::make_unique<Brasswick::Sound::FmodEventInstance>()),
      sfxLoop2(std::make_unique<Brasswick::Sound::FmodEventInstance>())
{
}

// Defined here because the unique_ptr members need the complete FmodEventInstance type, which the
// header only forward-declares.
NodeBarrier::~NodeBarrier() = default;

void NodeBarrier::Prepare()
{
    WarnMissingParts(PrepareLaser());
    // Not attached: each loop stays where the barrier stands.
    const glm::vec3 at = GetTransform()->Position();
    // The wrappers exist from construction on, so neither pointer is null here. A loop that cannot
    // be created is warned about and the other is still tried.
    for (auto* loop : {sfxLoop1.get(), sfxLoop2.get()}) {
        const char* path = loop == sfxLoop1.get() ? LOOP_1_EVENT : LOOP_2_EVENT;
        if (loop->Create(path)) {
            loop->SetPosition(at);
        } else {
            Brasswick::Engine::Log::Warning(Describe() + ": its loop sound '" + path + "' cannot be made; it stays silent");
        }
    }
}

void NodeBarrier::JoinKindRegistry() { Config::Search::NodeBarriers.Add(this); }
void NodeBarrier::LeaveKindRegistry() { Config::Search::NodeBarriers.Remove(this); }

void NodeBarrier::OnDestroy()
{
    Despawn();
    sfxLoop1->Stop(kLoopFadeOut);
    sfxLoop2->Stop(kLoopFadeOut);
}

void NodeBarrier::Enable()
{
    SwitchLaser(true);
    // The index moves on only when a loop starts. From 0, one barrier starts its first loop and
    // sets 1; the next to switch on starts its second and sets 0 again. The else matters: as two
    // separate ifs, the first would set 1 and the second would start the other loop at once.
    if (sfxLoop1->IsValid() && sfxLoopIndex == 0) {
        sfxLoopIndex = 1;
        sfxLoop1->Start(kLoopFadeIn);
    } else if (sfxLoop2->IsValid() && sfxLoopIndex == 1) {
        sfxLoopIndex = 0;
        sfxLoop2->Start(kLoopFadeIn);
    }
}

void NodeBarrier::Disable()
{
    SwitchLaser(false);
    // Both are stopped because the barrier does not record which one it started, and other
    // barriers may have moved the shared index since.
    sfxLoop1->Stop(kLoopFadeOut);
    sfxLoop2->Stop(kLoopFadeOut);
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeBarrier::GetLoadTaskPostAScan()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeBarrier>(this);
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskInitialize()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskLaunchPostAScan()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierInitialize>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskExecute()
{
    return std::make_shared<TaskINodeInteractiveBarrierExecute>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskEnable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierEnable>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> NodeBarrier::GetTaskDisable()
{
    return std::make_shared<Interactive::Tasks::TaskINodeInteractiveBarrierDisable>();
}

std::function<bool(INodeInteractive*)> NodeBarrier::CanExecute() const
{
    // Built on the first call and copied out on later ones. The rule is a static function, so it
    // learns which object to judge from its argument.
    static const std::function<bool(INodeInteractive*)> shared = &TaskINodeInteractiveBarrierExecute::CanExecute;
    return shared;
}

// Reads the record at the time of the call, so the answer follows autoExecute as it changes; a
// barrier without a record gives -1.
int NodeBarrier::GetAutoExecuteEveryXTurn() const { return data && data->autoExecute ? 1 : -1; }

} // namespace Cindral::Dungeon::Entities
