/*
 * Releases a unit from a spawn point and brings it up onto the battlefield. The unit is created
 * from the mission's configuration and spawned below the point, then steps turn it, show it, play
 * its climb and place it on the spawn cell. A counter shared by all instances picks the spawn
 * sound, so successive releases sound different. The state refresh precedes joining the turn
 * order, and a failed check on the way ends the task early.
 */
#include "tasks/interactive/TaskINodeInteractiveRaggantSpawnExecute.h"

#include "tasks/interactive/SpawnerRelease.h"

#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepWait.h"
#include "entities/ColorConstant.h"
#include "entities/IEntityControllable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeVexilRaggant.h"
#include "grid/GridNode.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/tweens/Ease.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepINodeMove.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {
// Passed as the turn speed of the look-at step, where zero means turning without delay.
constexpr float kAtOnce = 0.0f;
constexpr float kNoFade = 0.0f;
} // namespace

Grids::GridNode* TaskINodeInteractiveRaggantSpawnExecute::GetSpawnGridNode(const Entities::NodeRaggantSpawn* point)
{
    return point ? point->GetSpawnGridNode() : nullptr;
}

bool TaskINodeInteractiveRaggantSpawnExecute::CanExecute(Entities::INodeInteractive* object)
{
    // A null object or one of another type becomes a null point, then a null cell, and the
    // decision is left to IsFree.
    return SpawnerRelease::IsFree(GetSpawnGridNode(dynamic_cast<Entities::NodeRaggantSpawn*>(object)));
}

void TaskINodeInteractiveRaggantSpawnExecute::PlaySpawnSound(Entities::INode* unit)
{
    auto* raggant = dynamic_cast<Entities::NodeVexilRaggant*>(unit);
    // The range check keeps the table lookup below within bounds. The counter moves only when a
    // Raggant plays its sounds, so other units do not use up a slot.
    if (!raggant || nbSpawnIndex < 0 || nbSpawnIndex >= SPAWN_SOUNDS) return;
    // The table holds addresses of the unique_ptr members because the raggant keeps ownership; the
    // steps get plain pointers.
    const std::unique_ptr<Brasswick::Sound::FmodEventInstance>* events[SPAWN_SOUNDS][2] = {
        {&raggant->sfxSpawn1Event, &raggant->sfxSpawn1ReverbEvent},
        {&raggant->sfxSpawn2Event, &raggant->sfxSpawn2ReverbEvent},
        {&raggant->sfxSpawn3Event, &raggant->sfxSpawn3ReverbEvent},
        {&raggant->sfxSpawn4Event, &raggant->sfxSpawn4ReverbEvent}};
    for (const auto* event : events[nbSpawnIndex]) {
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(event->get(), kNoFade));
    }
    // With the counter at 3 the fourth pair plays and it becomes 4, after which the check above
    // turns further calls away until a trigger-all resets it.
    ++nbSpawnIndex;
}

Brasswick::Engine::Routine TaskINodeInteractiveRaggantSpawnExecute::Execute()
{
    if (!nodeInteractive || !SpawnerRelease::HasTurnOrder("TaskINodeInteractiveRaggantSpawnExecute")) co_return;
    const auto config = SpawnerRelease::MissionConfig("TaskINodeInteractiveRaggantSpawnExecute");
    if (!config) co_return;
    const std::shared_ptr<Entities::IEntityControllable> entity = config->CreateRaggantSpawnEntity();
    if (!entity) co_return;
    entity->Reset();
    const glm::vec3 point = nodeInteractive->GetPosition();
    // The start lies DEPTH below the point: a point at height 2 spawns its unit at height -8. The
    // unit is shown only once it has been turned, by the steps below.
    std::shared_ptr<Blackbox::Tasks::ITask> spawn = std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(
        entity, point - glm::vec3(0.0f, DEPTH, 0.0f), nullptr, true, nullptr);
    co_yield Task::Execute(std::move(spawn));

    // The node is read after the spawn task has finished, since that task is what places the
    // entity in the scene.
    Entities::INode* node = entity->GetNode();
    Grids::GridNode* cell = GetSpawnGridNode(nodeInteractive);
    if (!node || !node->Get() || !cell) {
        Brasswick::Engine::Log::Error("[TaskINodeInteractiveRaggantSpawnExecute] the released unit has no node or the point no spawn cell");
        co_return;
    }
    // The look target is one unit beyond the cell along the point's own forward axis. For an
    // unrotated point and a cell at (3, 0, 5) it is (3, 0, 6).
    const glm::vec3 ahead = cell->Position() + nodeInteractive->GetTransform()->TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    using TRIGGER = Entities::NodeConfig::TRIGGER;
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(node, ahead, kAtOnce, Brasswick::Engine::Ease::Linear));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(node->Get()->GetGameObject()));
    AppendStep(std::make_shared<Timelines::StepINodeAnimateState>(node, TRIGGER::Climb, true));
    PlaySpawnSound(node);
    // The climb ends at the spawn point itself, not on the cell; the teleport further down covers
    // the rest once the climb-end state has been requested.
    AppendStep(std::make_shared<Timelines::StepINodeMove>(node, std::vector<glm::vec3>{point}, CLIMB_SPEED, false));

    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    SpawnerRelease::ShowNameAndHealth(*this, node);
    AppendStep(std::make_shared<Timelines::StepINodeAnimateState>(node, TRIGGER::Climb_End, true));
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(node, cell->Position(), true));

    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, true);
    co_yield Task::Execute(std::move(refresh));

    // The name and health bar are hidden only for a unit that can be destroyed; any other skips
    // the name wait too.
    if (destroyable) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoHide>(node));
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(NAME_WAIT));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(destroyable));
    }
    SpawnerRelease::JoinTurnOrder(*this, node, "TaskINodeInteractiveRaggantSpawnExecute");
}

} // namespace Cindral::Dungeon::Interactive::Tasks
