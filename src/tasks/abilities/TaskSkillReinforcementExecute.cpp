/*
 * Brings troops that are alive and outside the battle onto the ground grid through a deployment
 * subtask. Execute collects the candidates, sets up the deployment with the walkable cells and the
 * current unit's initiative, and plays the owner's gesture before running it. The deployment
 * reports the placed units through a callback, and that result decides whether the base execution,
 * and with it the payment, runs. The skill's end task runs on each path, including the one with no
 * candidates.
 */
#include "tasks/abilities/TaskSkillReinforcementExecute.h"

#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "entities/INodeSkillable.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"
#include "timelines/StepUIControlShow.h"
#include "timelines/StepUISkillsShow.h"

#include <climits>
#include <memory>
#include <optional>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
using Deploy = Battle::Tasks::TaskBattleDeployCindralEntities;
using Lib = Brasswick::Libraries::VFXLibrary;
constexpr float kHackingWait = 1.2f;
// The execution count that reads an entry's plain initiative, without the enemies' first-turn
// bonus.
constexpr int kPlainInitiative = INT_MAX;

// Every walkable cell of the ground grid: cells under units and obstacles are not.
Deploy::Cells WalkableCells()
{
    // Without a grid manager or a ground grid the set stays empty, and the deployment is then
    // given no cells.
    Deploy::Cells cells;
    Grids::GridManager* grids = Battle::BattleManager::gridManager;
    if (const Grids::Grid* ground = grids ? grids->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr) {
        for (Grids::GridNode* cell : ground->GetNodes()) {
            if (cell && cell->Walkable()) cells.insert(cell);
        }
    }
    return cells;
}

// The initiative of the current entry when it is a unit's own; none otherwise.
std::optional<int> CurrentUnitInitiative()
{
    // A missing turn manager, no current entry and an entry of another kind all lead to the same
    // empty result.
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    const auto current = turns ? turns->GetCurrentTurnEntity() : nullptr;
    const auto* entry = dynamic_cast<const Battle::TurnEntityControllable*>(current.get());
    if (!entry) return std::nullopt;
    return entry->GetInitiative(kPlainInitiative);
}
} // namespace

TaskSkillReinforcementExecute::Units TaskSkillReinforcementExecute::GetPlayables()
{
    return Exploration::DungeonManager::GetTroopsNotInBattleNotDead().ToVector();
}

Brasswick::Engine::Routine TaskSkillReinforcementExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    const Units playables = GetPlayables();
    // With nobody to bring in, the skill shows the error step and ends without the gesture, the
    // deployment or the base execution.
    if (playables.empty()) {
        AddStepError();
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
        co_return;
    }
    auto* controllable = dynamic_cast<Entities::INodeControllable*>(owner);
    // Read before the first yield, so it belongs to the entry that is current when the skill is
    // used, whatever the deployment does to the turns later.
    const std::optional<int> initiative = controllable ? CurrentUnitInitiative() : std::nullopt;
    // Shared with the callback, so the list lives as long as either side holds it. It starts
    // empty, which stands for no troop until the callback fills it.
    auto spawned = std::make_shared<Units>();
    auto deploy = std::make_shared<Deploy>(playables, true);
    deploy->OverrideAvailableGridNodes(WalkableCells()).SetFreeDeployment().SetLimitDeployment(1).SetOnEnd(
        [spawned](const Units& placed) { *spawned = placed; });
    // When no initiative was found the override is left unset; passing 0 instead would count as a
    // real value.
    if (initiative) deploy->SetOverrideInitiative(*initiative);

    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Hacking));
    AppendStep(AbilitySteps::Wait(kHackingWait));
    AppendStep(AbilitySteps::EffectAtCentre(&Lib::prayerUsed, owner));
    co_yield Task::Execute(deploy);
    // The skill bar and control steps need a controllable owner, and are queued whether or not a
    // troop was placed.
    if (controllable) {
        AppendStep(std::make_shared<Timelines::StepUISkillsShow>(controllable));
        AppendStep(std::make_shared<Timelines::StepUIControlShow>());
    }
    // A deployment that ended without its callback, or with nobody placed, brought no troop.
    if (!spawned->empty()) co_yield TaskINodeSkillableSkillExecute::Execute();
    // Outside the condition on purpose: a deployment that placed nobody skips the base execution
    // but must still end the skill.
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
