/*
 * Moves the sniper to a random cell within a distance band, away from its enemies' cells, and then
 * has it go on overwatch. Candidates gathers the cells, and Execute plays the blink out, the
 * teleport and the blink in. With no candidate the blink is left out and the overwatch still
 * follows from where the sniper stands. The overwatch runs as a child task when the sniper has the
 * tagged skill, or straight through the static Overwatch when it has none.
 */
#include "tasks/enemy/TaskSkillSorvethBlinkShiftingExecute.h"

#include "actions/ActionINodeTeleport.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeExtension.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "entities/NodeVexilSorveth.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "grid/GridNode.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/enemy/TaskSkillSorvethOverwatchExecute.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepNodeVexilsBlinkShifting.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <glm/geometric.hpp>

#include <memory>
#include <typeinfo>
#include <unordered_set>

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {

constexpr const char* kTermEscape = "HUD/SorvethEscape";
constexpr float kBlinkDuration = 0.4f;
constexpr float kCameraTolerance = 2.0f;

const Grids::Grid* GridOf(Entities::NodeVexilSorveth& sniper)
{
    // The manager's grid is preferred; the grid of the sniper's own cell is used when there is no
    // manager or it finds none. The result is null when that cell is missing too.
    if (Grids::GridManager* manager = Battle::BattleManager::gridManager) {
        if (const Grids::Grid* grid = manager->GetGrid(sniper.GetGrid())) return grid;
    }
    Grids::GridNode* cell = sniper.GetGridNode();
    return cell ? cell->GetGrid() : nullptr;
}

} // namespace

// Returns an empty list for a null sniper or one without a grid, which Execute treats as no place
// to go.
std::vector<Grids::GridNode*> TaskSkillSorvethBlinkShiftingExecute::Candidates(Entities::NodeVexilSorveth* sniper)
{
    std::vector<Grids::GridNode*> candidates;
    const Grids::Grid* grid = sniper ? GridOf(*sniper) : nullptr;
    if (!grid) return candidates;

    // A set, so cells shared by the outlines of several enemies are held once and the test for
    // each grid cell stays quick.
    std::unordered_set<Grids::GridNode*> forbidden;
    for (Entities::INodeDestroyable* enemy : Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(sniper)) {
        if (!enemy) continue;
        for (Grids::GridNode* cell : Entities::INodeExtension::GetOutlineGridNodes(enemy, false, nullptr)) forbidden.insert(cell);
    }
    const glm::vec3 centre = sniper->GetCenterPosition();
    for (Grids::GridNode* cell : grid->GetNodes()) {
        if (!cell || !cell->Walkable() || forbidden.contains(cell)) continue;
        const float distance = glm::distance(centre, cell->Position());
        // Both limits are inclusive, and the distance is a straight line from the sniper's centre
        // to the cell's position, not a walking path.
        if (distance >= MIN_DISTANCE && distance <= MAX_DISTANCE) candidates.push_back(cell);
    }
    return candidates;
}

Brasswick::Engine::Routine TaskSkillSorvethBlinkShiftingExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    using Entities::NodeConfig;
    Entities::INodeSkillable* owner = item;
    // Only the exact sniper class goes on. The base class's execution is not called in this
    // routine, which is why this skill's use is not paid.
    if (!owner || typeid(*owner) != typeid(Entities::NodeVexilSorveth)) co_return;
    auto* sniper = dynamic_cast<Entities::NodeVexilSorveth*>(owner);
    Entities::Node* scene = sniper->Get();

    const std::vector<Grids::GridNode*> candidates = Candidates(sniper);
    if (!candidates.empty()) {
        // The upper bound passed is the list's size, so the indexing relies on Range leaving it
        // out: five candidates need an index from 0 to 4.
        const int index = Brasswick::Engine::Random::Range(0, static_cast<int>(candidates.size()));
        const glm::vec3 destination = candidates[static_cast<std::size_t>(index)]->Position();

        AppendStep(AbilitySteps::Wait(1.4f));
        AppendStep(AbilitySteps::WhiteText(sniper, 0.7f, AbilitySteps::Term(kTermEscape)));
        AppendStep(AbilitySteps::Wait(0.5f));
        AppendStep(AbilitySteps::Trigger(sniper, NodeConfig::TRIGGER::BlinkShift));
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::Attack_Hit));
        // The step is used with 0 before the teleport and with 1 after it. Each is followed by a
        // wait of the same 0.4 seconds, so the blink has its full time before the sequence moves
        // on.
        AppendStep(std::make_shared<Timelines::StepNodeVexilsBlinkShifting>(sniper, kBlinkDuration, 0.0f, false));
        AppendStep(AbilitySteps::Wait(kBlinkDuration));

        AddAction(std::make_shared<Actions::ActionINodeTeleport>(sniper, destination, true));
        std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(sniper, true, true);
        co_yield Task::Execute(std::move(refresh));

        AppendStep(std::make_shared<Timelines::StepINodeTeleport>(sniper, destination));
        // The centre is read here, after the teleport action and the refresh. Read before them, it
        // would aim the camera at the place the sniper left.
        AppendStep(AbilitySteps::CameraCentre(sniper->GetCenterPosition(), kCameraTolerance));
        AppendStep(std::make_shared<Timelines::StepNodeVexilsBlinkShifting>(sniper, kBlinkDuration, 1.0f, false));
        AppendStep(AbilitySteps::Wait(kBlinkDuration));
        AppendStep(AbilitySteps::Trigger(sniper, NodeConfig::TRIGGER::BlinkShift_End));
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(scene, NodeConfig::EVENT::Attack_Hit_End));
    }

    // The overwatch pays the sniper's overwatch skill; this one's stays unpaid.
    const std::shared_ptr<Data::ISkill> watch = sniper->GetSkills().Get(Data::SkillBehaviourTag::TAG::OVERWATCH);
    if (watch) {
        // The task takes a raw skill pointer; the local shared pointer keeps the skill alive
        // across the yield.
        std::shared_ptr<Blackbox::Tasks::ITask> overwatch = std::make_shared<TaskSkillSorvethOverwatchExecute>(sniper, watch.get());
        co_yield Task::Execute(std::move(overwatch));
    } else {
        Brasswick::Engine::Log::Error("[TaskSkillSorvethBlinkShiftingExecute] " + Config::NodeName::Of(sniper) +
                                      ": no skill tagged OVERWATCH; it watches from where it stands unpaid");
        // Chosen after the blink, so the watched point is worked out from the sniper's new place.
        const glm::vec3 point = TaskSkillSorvethOverwatchExecute::ChooseWatchedPoint(sniper);
        co_yield TaskSkillSorvethOverwatchExecute::Overwatch(*this, sniper, point);
    }
    // Both overwatch branches reach this, whether or not the sniper blinked.
    AppendStep(std::make_shared<Timelines::StepNodeCleanTriggerEvents>(scene));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
