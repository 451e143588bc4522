/*
 * Gathers the free cells the skill covers, shuffles them, plays the boss's call, then brings the
 * servants in one at a time. Each servant goes through the same chain: copy, spawn out of sight,
 * activate, teleport, close its cell, refresh, join the turn order. Timeline waits separate the
 * stages, so a later stage does not start while steps of an earlier one are still queued. Payment
 * is the last thing done, so every early exit leaves the skill unpaid.
 */
#include "tasks/enemy/TaskSkillKyrathiBossReinforcement.h"

#include "actions/ActionGridNodeWalkable.h"
#include "actions/ActionINodeTeleport.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameObjectSetActive.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodePlayable.h"
#include "entities/KyrathiDrudge.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeKyrathiBoss.h"
#include "entities/NodeKyrathiBossData.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/interactive/SpawnerRelease.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepNodeTeleport.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

// Where the servant is made before it teleports onto its cell.
const glm::vec3 kSpawnPoint(0.0f, -100.0f, 0.0f);

// The walkable cells the skill's default targeting covers from the boss, in grid order.
std::vector<Grids::GridNode*> FreeCells(Entities::INodeSkillable* owner, Data::ISkill* skill)
{
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // A skill without targeting or without a default rule gives an empty list, which Execute
    // treats like having no free cell.
    if (!rule) return {};
    Grids::TargetDestroyableSearch search(owner, rule);
    search.SearchTarget(true);
    std::vector<Grids::GridNode*> cells;
    for (Grids::GridNode* cell : search.GetNodes()) {
        if (cell && cell->Walkable()) cells.push_back(cell);
    }
    // The search hands its cells unordered: sorted first, so a seeded shuffle always draws alike.
    std::sort(cells.begin(), cells.end(), [](const Grids::GridNode* a, const Grids::GridNode* b) {
        // Named copies, because std::tie binds references and needs objects that live through the
        // comparison.
        const glm::vec3 p = a->Position();
        const glm::vec3 q = b->Position();
        // Compares x, then z, then y. A cell at x 1, z 5 comes before one at x 3, z 1, since x
        // decides; at equal x, z 2 comes before z 5. Height matters only for cells stacked at the
        // same x and z.
        return std::tie(p.x, p.z, p.y) < std::tie(q.x, q.z, q.y);
    });
    return cells;
}

} // namespace

// Serves both the shot on the boss and the one on each servant's cell. The step is set up fully
// before it is queued.
void TaskSkillKyrathiBossReinforcement::AppendCameraOn(const glm::vec3& position)
{
    auto step = std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(), position,
                                                                    CAMERA_TOLERANCE);
    step->DisableControlCamera();
    AppendStep(step);
}

Brasswick::Engine::Routine TaskSkillKyrathiBossReinforcement::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    auto* boss = dynamic_cast<Entities::NodeKyrathiBoss*>(item);
    if (!boss) co_return;
    std::vector<Grids::GridNode*> cells = FreeCells(boss, GetSkill());
    if (cells.empty()) co_return;
    // Taking entries from the front of the shuffled list draws cells at random without drawing the
    // same entry twice.
    Brasswick::Utils::ListExtensions::Shuffle(cells);

    AppendCameraOn(boss->GetCenterPosition());
    AppendStep(AbilitySteps::Trigger(boss, Entities::NodeConfig::TRIGGER::Action));
    AppendStep(AbilitySteps::Wait(CAST_WAIT));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::prayerUsed, boss));
    // Lets the call play to its end before the first servant is made.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    const Grids::GridManager* grids = Battle::BattleManager::gridManager;
    const Grids::Grid* ground = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
    // With five free cells this gives 2, with a single one 1. The list is not empty here, so at
    // least one round runs, and the index below stays inside the list.
    const int count = std::min(MAX_SERVANTS, static_cast<int>(cells.size()));
    for (int i = 0; i < count; ++i) {
        // The record is read again in each round, because the rounds are separated by waits during
        // which other code can run.
        const auto record = std::dynamic_pointer_cast<Entities::NodeKyrathiBossData>(boss->Data());
        const std::shared_ptr<Entities::KyrathiDrudge> source = record ? record->drudgeStaticEntity : nullptr;
        if (!source) {
            Brasswick::Engine::Log::Warning("[TaskSkillKyrathiBossReinforcement] " + Config::NodeName::Of(boss) +
                                            " has no drudgeStaticEntity; no servant is called");
            co_return;
        }
        // A deep copy: every servant is its own entity.
        const auto servant = std::make_shared<Entities::KyrathiDrudge>(*source);
        const glm::vec3 destination = cells[static_cast<std::size_t>(i)]->Position();

        AppendCameraOn(destination);
        // Resets the copy only; the record's own entity stays as it is, ready to be copied for the
        // next servant.
        servant->Reset();
        std::shared_ptr<Blackbox::Tasks::ITask> spawn =
            std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(servant, kSpawnPoint, nullptr, true, nullptr);
        // Awaited, because the node and the component read just below exist only once the spawn
        // has run.
        co_yield Task::Execute(std::move(spawn));
        Entities::INode* node = servant->GetNode();
        Brasswick::Engine::Component* component = servant->GetComponent();
        if (!node || !component) {
            Brasswick::Engine::Log::Error("[TaskSkillKyrathiBossReinforcement] " + Config::NodeName::Of(boss) +
                                          ": the servant has no node once spawned");
            co_return;
        }
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectSetActive>(component->GetGameObject(), true));
        // The servant's object must be active before its arrival sounds and teleport are played.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;

        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(TELEPORT_OUT_EVENT));
        AppendStep(AbilitySteps::Wait(SOUND_WAIT));
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(APPEARS_EVENT));
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(APPEARS_REVERB_EVENT));
        AppendStep(AbilitySteps::Wait(APPEAR_WAIT));
        Brasswick::Utils::CustomWaitForNextFrame nextFrame;
        co_yield nextFrame;

        AddAction(std::make_shared<Actions::ActionINodeTeleport>(node, destination, true));
        AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::spawnUnits, node));
        // The teleport step takes a playable node, so a node of another kind gets the action above
        // but not this step.
        if (auto* playable = dynamic_cast<Entities::INodePlayable*>(node)) {
            AppendStep(std::make_shared<Timelines::StepNodeTeleport>(playable));
        }
        // The cell is looked up by position on the 1x1 grid and closed so that nothing else counts
        // it as free. Without that grid or a cell at this point the marking is skipped, and the
        // servant still arrives.
        if (Grids::GridNode* cell = ground ? ground->GetNode(destination) : nullptr) {
            AddAction(std::make_shared<Actions::ActionGridNodeWalkable>(cell, false, false));
        }
        // The next servant's cell and the refresh below read the graph as it now stands.
        if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
        std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(node, true, true);
        co_yield Task::Execute(std::move(refresh));

        AppendStep(AbilitySteps::Wait(JOIN_WAIT));
        // Comes last in the round: by now the servant has been sent to its cell and refreshed.
        Interactive::Tasks::SpawnerRelease::JoinTurnOrder(*this, node, "TaskSkillKyrathiBossReinforcement");
    }

    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(boss->Get()));
    // The base Execute pays, so it must stay below the loop; moved to the top, it would charge for
    // a call that brings nobody.
    co_yield TaskINodeSkillableSkillExecute::Execute();
}

} // namespace Cindral::Dungeon::Enemy::Tasks
