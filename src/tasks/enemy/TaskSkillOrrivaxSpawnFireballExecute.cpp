/*
 * Runs a whole summon for the boss, asking the derived kind for its markers, counts, source entity
 * and sound through virtual calls. Execute checks the caster and the live limit, gathers walkable
 * cells and plays the cast, then copies the source entity for each fireball and hands the copy to
 * SpawnOn. The routines yield where they must wait for the timeline or a nested task, and queue
 * steps and actions in between. The base class's Execute comes last, so every early return in
 * Execute leaves without reaching it.
 */
#include "tasks/enemy/TaskSkillOrrivaxSpawnFireballExecute.h"

#include "actions/ActionINodeTeleport.h"
#include "actions/ActionGridNodeWalkable.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/EntityContent.h"
#include "entities/IEntity.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireballSpawn.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/serialization/Serializer.h"
#include "saves/SavedEntity.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <algorithm>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

// Null while no grid manager is set; both callers then skip their grid work instead of failing.
const Grids::Grid* GroundGrid()
{
    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    return grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
}

} // namespace

// Without a camera container nothing is queued and the summon goes on with no camera move.
void TaskSkillOrrivaxSpawnFireballExecute::AppendCameraOn(const glm::vec3& position)
{
    Brasswick::Camera::CameraContainer* camera = Battle::BattleManager::ContainerCamera();
    if (!camera) return;
    auto step = std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, position, CAMERA_TOLERANCE);
    step->DisableControlCamera();
    AppendStep(step);
}

// A wrong caster, a full live count or an empty marker list ends the use before any step is
// queued, so no cast is shown in those cases.
Brasswick::Engine::Routine TaskSkillOrrivaxSpawnFireballExecute::Execute()
{
    auto* boss = dynamic_cast<Entities::NodeVexilOrrivax*>(item);
    if (!boss) {
        Brasswick::Engine::Log::Warning("[TaskSkillOrrivaxSpawnFireball] the caster is not the star-god; nothing summoned");
        co_return;
    }
    const int live = LiveCount();
    const int max = Max(*boss);
    if (live >= max) co_return;

    const std::vector<Entities::NodeVexilOrrivaxFireballSpawn*> markers = Spawns(*boss);
    if (markers.empty()) {
        Brasswick::Engine::Log::Warning("[TaskSkillOrrivaxSpawnFireball] scene " + boss->SceneName() + ": " + SpawnsField() +
                                        " holds no spawn marker; nothing summoned");
        co_return;
    }
    std::vector<Grids::GridNode*> cells;
    if (const Grids::Grid* grid = GroundGrid()) {
        for (const Entities::NodeVexilOrrivaxFireballSpawn* marker : markers) {
            // A null marker, or one without a walkable cell under it, is dropped here. The cell
            // list may end up empty; the use still goes on.
            Grids::GridNode* cell = marker ? grid->GetNode(marker->GetTransform()->Position()) : nullptr;
            if (cell && cell->Walkable()) cells.push_back(cell);
        }
    }
    // The summon loop takes cells from the front of the list, so this shuffle is what makes the
    // choice of cells random.
    Brasswick::Utils::ListExtensions::Shuffle(cells);
    // The smallest of three limits wins: the per-use count, the free cells and the room left under
    // the maximum. With 3 alive, a maximum of 5, 4 to spawn and 6 cells, min(4, 6) gives 4, then 3
    // + 4 exceeds 5 and the count drops to 2.
    int count = std::min(ToSpawn(*boss), static_cast<int>(cells.size()));
    if (live + count > max) count = max - live;

    // The cast shows even when no cell is free.
    AppendCameraOn(boss->GetCenterPosition());
    AppendStep(std::make_shared<Timelines::StepINodeAnimateState>(boss, Entities::NodeConfig::TRIGGER::Special_Ability, true));
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(CAST_WAIT));
    // Holds the routine until the camera, cast and wait steps have played, so that no fireball
    // comes in during the cast.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Entities::IEntity> source = SourceEntity(*boss);
        if (!source) {
            Brasswick::Engine::Log::Warning("[TaskSkillOrrivaxSpawnFireball] scene " + boss->SceneName() + ": the boss has no " +
                                            EntityField() + "; the summon stops unpaid");
            co_return;
        }
        std::shared_ptr<Entities::IEntity> entity = DeepCopy(source);
        // A failed copy arrives here as null. Both kinds test with dynamic_cast, which turns null
        // into null, so this one check catches a failed copy as well as one of the wrong type.
        if (!IsKind(entity.get())) {
            Brasswick::Engine::Log::Error("[TaskSkillOrrivaxSpawnFireball] scene " + boss->SceneName() + ": " + EntityField() +
                                          " gives no fireball of the kind to copy; the summon stops unpaid");
            co_return;
        }
        Grids::GridNode* cell = cells[static_cast<std::size_t>(i)];
        co_yield SpawnOn(cell, std::move(entity), *boss);
    }

    // The steps of the last fireball must play out before the boss's trigger events are cleaned
    // and the skill is concluded.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(boss->Get()));
    co_yield TaskINodeSkillableSkillExecute::Execute();
}

// Wraps the source in a SavedEntity, has the serializer copy that wrapper into an empty one and
// returns the entity found inside. A null source gives null silently; a missing serializer or a
// failed copy logs an error first.
std::shared_ptr<Entities::IEntity> TaskSkillOrrivaxSpawnFireballExecute::DeepCopy(const std::shared_ptr<Entities::IEntity>& source)
{
    if (!source) return nullptr;
    const Brasswick::Engine::Serializer* serializer = Entities::EntityContent::GetSerializer();
    if (!serializer) {
        Brasswick::Engine::Log::Error("[TaskSkillOrrivaxSpawnFireball] no content serializer to copy a fireball with");
        return nullptr;
    }
    Saves::SavedEntity original(source);
    Saves::SavedEntity copy;
    const auto outcome = serializer->Copy(original, copy);
    if (!outcome.ok) {
        Brasswick::Engine::Log::Error("[TaskSkillOrrivaxSpawnFireball] cannot copy a fireball: " + outcome.error);
        return nullptr;
    }
    return copy.entity;
}

// Takes the entity by value so that this routine shares its ownership across the yields. The node
// and component are read only after the spawn task has been run, and if either is missing just
// this fireball is given up: Execute carries on with the next one.
Brasswick::Engine::Routine TaskSkillOrrivaxSpawnFireballExecute::SpawnOn(Grids::GridNode* cell,
                                                                         std::shared_ptr<Entities::IEntity> entity,
                                                                         const Entities::NodeVexilOrrivax& boss)
{
    const glm::vec3 position = cell->Position();
    AppendCameraOn(position);
    entity->Reset();
    std::shared_ptr<Blackbox::Tasks::ITask> spawn =
        std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(entity, position, nullptr, true, nullptr);
    co_yield Execute(std::move(spawn));
    Entities::INode* node = entity->GetNode();
    Brasswick::Engine::Component* component = entity->GetComponent();
    if (!node || !component) {
        Brasswick::Engine::Log::Error("[TaskSkillOrrivaxSpawnFireball] scene " + boss.SceneName() + ": the " + EntityField() +
                                      " has no node once spawned");
        co_return;
    }
    // This hook comes ahead of the teleport so that a kind can queue steps that must precede the
    // move, as the moving kind does to stop its trails.
    BeforePlaced(*node);
    AddAction(std::make_shared<Actions::ActionINodeTeleport>(node, position, true));
    if (const auto* effects = Brasswick::Libraries::VFXLibrary::Instance(); effects && !effects->orrivaxFireballSpawn.empty()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effects->orrivaxFireballSpawn, position));
    }
    Brasswick::Engine::GameObject* object = component->GetGameObject();
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotAttached>(AppearsEvent(), object));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(AppearsEvent() + "_REVERB_2d"));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(object));
    // Marks the cell as not walkable. While it stays so, the walkable test in Execute also leaves
    // it out of later summons.
    if (const Grids::Grid* grid = GroundGrid()) {
        if (Grids::GridNode* ground = grid->GetNode(position)) {
            AddAction(std::make_shared<Actions::ActionGridNodeWalkable>(ground, false, false));
        }
    }
    // Flushed ahead of the state refresh, so graph updates already pending are not left waiting
    // behind it.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, true);
    co_yield Execute(std::move(refresh));
    OnSpawned(*node);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(SPAWN_WAIT));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
