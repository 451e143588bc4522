/*
 * Gives releasing tasks their shared checks and follow-up work. MissionConfig, HasTurnOrder and
 * IsFree only answer whether a release can go ahead. ShowNameAndHealth and JoinTurnOrder then add
 * steps and an action to the task passed in, so their effects belong to that task's run.
 */
#include "tasks/interactive/SpawnerRelease.h"

#include "blackbox/Task.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "grid/GridNode.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {
// Given as the duration of both the name and the health display, so the two stay up alike.
constexpr float kUntilHidden = -1.0f;
}

std::shared_ptr<Exploration::RandomSpawnConfig> SpawnerRelease::MissionConfig(const char* who)
{
    const auto& mission = Exploration::DungeonManager::Mission();
    // A missing mission and a mission without a configuration end in the same warning and a null
    // result, which the caller must test.
    auto config = mission ? mission->GetRandomSpawnConfig() : nullptr;
    if (!config) Brasswick::Engine::Log::Warning(std::string("[") + who + "] no mission spawn configuration: nothing released");
    return config;
}

bool SpawnerRelease::HasTurnOrder(const char* who)
{
    if (Battle::BattleManager::turnManager) return true;
    Brasswick::Engine::Log::Warning(std::string("[") + who + "] no turn manager: nothing released");
    return false;
}

bool SpawnerRelease::IsFree(const Grids::GridNode* cell)
{
    // A null cell counts as not free, so callers can pass a failed lookup straight in.
    return cell && cell->Walkable();
}

void SpawnerRelease::ShowNameAndHealth(Blackbox::Tasks::Task& task, Entities::INode* unit)
{
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    // A unit that is not destroyable, or a null one, gets neither display and no warning.
    if (!destroyable) return;
    auto name = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, kUntilHidden);
    name->SetLine1(destroyable->GetName(), Entities::ColorConstant::msgActionStandard);
    task.AppendStep(name);
    task.AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(destroyable, kUntilHidden));
}

void SpawnerRelease::JoinTurnOrder(Blackbox::Tasks::Task& task, Entities::INode* unit, const char* who)
{
    auto* controllable = dynamic_cast<Entities::INodeControllable*>(unit);
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // The turn manager is tested again here, so a caller that skipped HasTurnOrder gets a warning
    // instead of an action with a null manager.
    if (!turns) {
        Brasswick::Engine::Log::Warning(std::string("[") + who + "] no turn manager: the released unit joins no turn order");
    } else if (controllable) {
        task.AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAdd>(turns, controllable));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
