/*
 * Opens a sarcophagus and walks the unit inside it out to the spawn cell. The unit comes from the
 * sarcophagus's own override or else from the mission's configuration, and is spawned at the
 * sarcophagus with its animation frozen until the lid step has been queued. A began, move and
 * ended sequence then takes it to the cell, which it blocks. Refreshing its state and joining the
 * turn order come last, so the unit enters the order already in place.
 */
#include "tasks/interactive/TaskINodeInteractiveSarcophagusExecute.h"

#include "tasks/interactive/SpawnerRelease.h"

#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "actions/ActionINodeSkillableMoveEndedFactory.h"
#include "actions/ActionINodeSkillableMoveFactory.h"
#include "actions/ActionINodeWalkable.h"
#include "platform/pathfinding/Pathfinder.h"
#include "blackbox/StepAnimatorSetSpeed.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepWait.h"
#include "data/AttributeModifierContainer.h"
#include "data/AttributeMovementSpeed.h"
#include "entities/ColorConstant.h"
#include "entities/IEntityControllable.h"
#include "entities/IEntityVexil.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "grid/GridNode.h"
#include "hub/Mission.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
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
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeSarcuophagusOpen.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

// Gives the animator of the unit's first 3D model, or null when there is no unit, no renderer or
// no such model.
Brasswick::Engine::Animator* AnimatorOf(Entities::INode* unit)
{
    const Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) return nullptr;
    const auto models = renderer->Gets<Brasswick::Rendering::NodeRenderer3DModel>();
    return models.empty() ? nullptr : models.front()->Animator();
}
} // namespace

Grids::GridNode* TaskINodeInteractiveSarcophagusExecute::GetSpawnGridNode(const Entities::NodeSarcophagus* sarcophagus)
{
    return sarcophagus ? sarcophagus->GetSpawnGridNode() : nullptr;
}

bool TaskINodeInteractiveSarcophagusExecute::CanExecute(Entities::INodeInteractive* object)
{
    // The cast turns a null object or another type into null, which GetSpawnGridNode passes on,
    // leaving IsFree to judge a null cell.
    return SpawnerRelease::IsFree(GetSpawnGridNode(dynamic_cast<Entities::NodeSarcophagus*>(object)));
}

// Chooses the unit to release: the override wins, and the mission's configuration is consulted
// only without one. It reads nodeInteractive unchecked, so Execute tests that first. A null result
// means nothing is released.
std::shared_ptr<Entities::IEntityControllable> TaskINodeInteractiveSarcophagusExecute::Release() const
{
    const auto record = nodeInteractive->GetNodeSarcophagusData();
    // Every release of the override is a fresh copy: a unit already in play is never reset.
    if (record && record->overrideSpawn) return Exploration::RandomSpawnConfig::CopyVexil(record->overrideSpawn);
    const auto config = SpawnerRelease::MissionConfig("TaskINodeInteractiveSarcophagusExecute");
    if (!config) return nullptr;
    return config->CreateSarcophagusEntity();
}

Brasswick::Engine::Routine TaskINodeInteractiveSarcophagusExecute::Execute()
{
    if (!nodeInteractive || !SpawnerRelease::HasTurnOrder("TaskINodeInteractiveSarcophagusExecute")) co_return;
    const std::shared_ptr<Entities::IEntityControllable> entity = Release();
    if (!entity) co_return;
    // The entity is reset before it is spawned, so the spawn starts from its reset state.
    entity->Reset();
    std::shared_ptr<Blackbox::Tasks::ITask> spawn = std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(
        entity, nodeInteractive->GetPosition(), nullptr, true, nullptr);
    co_yield Task::Execute(std::move(spawn));

    Entities::INode* node = entity->GetNode();
    auto* unit = dynamic_cast<Entities::INodeSkillable*>(node);
    Grids::GridNode* cell = GetSpawnGridNode(nodeInteractive);
    // The order of the tests matters. A null node also gives a null unit, so the first test stops
    // before node is dereferenced. A node that is not skillable is refused as well, since the walk
    // below needs its movement actions and speed.
    if (!unit || !cell || !node->Get()) {
        Brasswick::Engine::Log::Error("[TaskINodeInteractiveSarcophagusExecute] the released unit has no node or the sarcophagus no spawn cell");
        co_return;
    }
    Brasswick::Engine::Animator* animator = AnimatorOf(node);
    const glm::vec3 destination = cell->Position();

    // Speed 0 holds the unit in its pose while it turns, appears and the sarcophagus opens; the
    // matching step with speed 1 lets it move again. Showing comes after the turn, so the unit is
    // first seen already facing its cell.
    AppendStep(std::make_shared<Blackbox::Steps::StepAnimatorSetSpeed>(animator, 0.0f));
    AppendStep(std::make_shared<Timelines::StepINodeLookAt>(node, destination, TURN_DEGREES_PER_SECOND, Brasswick::Engine::Ease::InSine));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(node->Get()->GetGameObject()));
    AppendStep(std::make_shared<Timelines::StepNodeSarcuophagusOpen>(nodeInteractive->GetModel()));
    AppendStep(std::make_shared<Blackbox::Steps::StepAnimatorSetSpeed>(animator, 1.0f));

    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    SpawnerRelease::ShowNameAndHealth(*this, node);

    // The path is a straight line of two points, from where the spawn put the unit to the centre
    // given by the cell.
    const std::vector<glm::vec3> path{unit->GetPosition(), destination};
    // The speed is read once, before the refresh below, and serves the whole walk.
    const float speed = unit->GetAttributes().GetValue<Data::AttributeMovementSpeed>();
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveBeganFactory>(unit));
    for (const glm::vec3& point : path) {
        // The first point is where the unit already stands, so it gets no move. From (0, 0, 0) to
        // (0, 0, 2) one move is added; if both points are equal none is, yet the began and ended
        // actions still frame the walk.
        if (point != path.front()) AddAction(std::make_shared<Actions::ActionINodeSkillableMoveFactory>(unit, point, speed));
    }
    AddAction(std::make_shared<Actions::ActionINodeSkillableMoveEndedFactory>(unit));
    // The walk moves the unit's cell but not the grid's: the unit now blocks its spawn cell, as
    // every unit placed in battle does.
    AddAction(std::make_shared<Actions::ActionINodeWalkable>(node, false));
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();

    // The refresh follows the walk and the blocking of the cell, so it is requested for a unit at
    // its final place.
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, true);
    co_yield Task::Execute(std::move(refresh));

    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(END_WAIT));
    // Only the hiding depends on the unit being destroyable; the wait above applies to every
    // released unit.
    if (destroyable) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoHide>(node));
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(destroyable));
    }
    // Joining comes after all the early exits, so a release that failed never adds a unit to the
    // turn order.
    SpawnerRelease::JoinTurnOrder(*this, node, "TaskINodeInteractiveSarcophagusExecute");
}

} // namespace Cindral::Dungeon::Interactive::Tasks
