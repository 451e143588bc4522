/*
 * Releases a swarm from a trap during battle. The mission's configuration provides the entity, a
 * spawn task gives it a node, and only then are its members counted, shown and added from the
 * trap. Child tasks are yielded one by one, because each later stage works on what the earlier one
 * produced. The swarm joins the turn order last, once it is complete and refreshed.
 */
#include "tasks/interactive/TaskINodeInteractiveMitesTrapExecute.h"

#include "actions/ActionINodeTeleport.h"
#include "actions/ActionINodeWalkable.h"
#include "actions/ActionNodeMiteSetMaxLife.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitFrame.h"
#include "entities/IEntityControllable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/SpawnerRelease.h"
#include "tasks/interactive/TaskNodeMiteAddMiteTrap.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeTextInfoHide.h"

#include <limits>
#include <memory>
#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

// Anything that is not a swarm trap, or has no grid cell, cannot execute. Occupation is found by
// comparing each unit's cell with the trap's, so a cell that is merely unwalkable does not count
// as occupied here.
bool TaskINodeInteractiveMitesTrapExecute::CanExecute(Entities::INodeInteractive* object)
{
    auto* trap = dynamic_cast<Entities::NodeMitesTrap*>(object);
    const Grids::GridNode* cell = trap ? trap->GetGridNode() : nullptr;
    if (!cell) return false;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
        if (unit && unit->GetGridNode() == cell) return false;
    }
    return true;
}

Brasswick::Engine::Routine TaskINodeInteractiveMitesTrapExecute::Execute()
{
    static constexpr const char* kWho = "TaskINodeInteractiveMitesTrapExecute";
    // Checked before an entity is created, so without a turn order nothing is spawned.
    if (!nodeInteractive || !SpawnerRelease::HasTurnOrder(kWho)) co_return;
    const auto config = SpawnerRelease::MissionConfig(kWho);
    const std::shared_ptr<Entities::IEntityControllable> entity = config ? config->CreateMiteTrapEntity() : nullptr;
    const auto mite = std::dynamic_pointer_cast<Entities::VexilMite>(entity);
    if (!mite) {
        // A missing entity ends quietly here; the warning is for a deployment of the wrong kind.
        if (entity) Brasswick::Engine::Log::Warning(std::string("[") + kWho + "] the swarm-trap deployment is not a swarm; nothing is released");
        co_return;
    }

    entity->Reset();
    const int configured = mite->number;
    // The spawn task must see zero members, because they are added later, crawling out of the
    // trap. The configured number is kept aside meanwhile.
    mite->number = 0;
    std::shared_ptr<Blackbox::Tasks::ITask> spawn = std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(
        entity, nodeInteractive->GetPosition(), nullptr, true, nullptr);
    co_yield Task::Execute(std::move(spawn));

    auto* swarm = dynamic_cast<Entities::NodeMites*>(entity->GetNode());
    const auto record = swarm ? std::dynamic_pointer_cast<Entities::NodeMitesData>(swarm->Data()) : nullptr;
    // Restored before the checks below, so the entity has its configured number again even when
    // the release stops there.
    mite->number = configured;
    if (!swarm || !record || !swarm->GetGameObject()) {
        Brasswick::Engine::Log::Error(std::string("[") + kWho + "] the released swarm has no node or record");
        co_return;
    }
    // The swarm limits how many members it takes. Configured with 8 and room for 5, count becomes
    // 5 and the warning reports both figures; clamping the largest int is how the message obtains
    // the room available.
    const int count = swarm->ClampCount(configured);
    if (count != configured) {
        Brasswick::Engine::Log::Warning(std::string("[") + kWho + "] swarm " + Config::NodeName::Of(swarm) + " is configured with " +
                                        std::to_string(configured) + " members but has room for " +
                                        std::to_string(swarm->ClampCount(std::numeric_limits<int>::max())) + "; " +
                                        std::to_string(count) + " come out");
    }
    // The record gets the clamped count, which is also the number handed to the member task below.
    record->initialNumber = count;
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitFrame>());

    AddAction(std::make_shared<Actions::ActionNodeMiteSetMaxLife>(swarm));
    SpawnerRelease::ShowNameAndHealth(*this, swarm);
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(swarm, nodeInteractive->GetPosition(), true));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(swarm->GetGameObject()));
    // The trap's cell stays blocked under the swarm it released.
    AddAction(std::make_shared<Actions::ActionINodeWalkable>(nodeInteractive, false));

    std::shared_ptr<Blackbox::Tasks::ITask> members =
        std::make_shared<TaskNodeMiteAddMiteTrap>(swarm, nodeInteractive, record->initialNumber);
    co_yield Task::Execute(std::move(members));

    // The refresh runs after the members have been added, so it sees the full swarm.
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(swarm, true, true);
    co_yield Task::Execute(std::move(refresh));

    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(END_WAIT));
    AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoHide>(swarm));
    AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(swarm));

    std::shared_ptr<Blackbox::Tasks::ITask> look = std::make_shared<Battle::Tasks::TaskUnitsLookAtClosestEnemies>(TURN_DEGREES_PER_SECOND);
    co_yield Task::Execute(std::move(look));

    SpawnerRelease::JoinTurnOrder(*this, swarm, kWho);
}

} // namespace Cindral::Dungeon::Interactive::Tasks
