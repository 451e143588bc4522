/*
 * Leads from a prepared battlefield to the first turn: it waits for the player's placement, sets
 * up music, facing and camera, then refreshes and blocks units before handing over to
 * TaskBattleStart. The order matters because facing, blocked cells and the objectives check all
 * depend on where the units finally stand. BattleManager supplies the room and camera,
 * DungeonManager the side and its units.
 */
#include "tasks/battle/TaskBattleLaunchDeploy.h"

#include "actions/ActionINodeWalkable.h"
#include "blackbox/StepCameraZoomTo.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "entities/NodePlayer.h"
#include "framework/sound/FmodConfig.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleObjectivesCheck.h"
#include "tasks/battle/TaskBattleStart.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float kLookAtDegreesPerSecond = 180.0f;
constexpr float kMusicFade = 2.0f;
constexpr float kZoom = -30.0f;
constexpr float kZoomDuration = 1.0f;

using Exploration::DungeonManager;

// Everyone not dead when the side can pay for its cheapest troop in reserve (none in reserve
// costs the largest int, so never), else the commanders not dead only.
std::vector<Entities::INodePlayable*> DeployableUnits()
{
    // With a cheapest reserve troop costing 3, a side holding 5 points is offered every living
    // unit, while one holding 2 is offered its commanders only.
    if (Config::SearchNodePlayerConstraints::HasTacticalPoint(DungeonManager::GetCindral(),
                                                              DungeonManager::GetMinimumCognitionPointToSpawnTroop())) {
        return DungeonManager::GetAllCindralPlayableNotDead().ToVector();
    }
    return DungeonManager::GetForgewrightsNotDead().ToVector();
}

} // namespace

Brasswick::Engine::Routine TaskBattleLaunchDeploy::Execute()
{
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());

    // A room with its own spawn task has placed the units already.
    const Exploration::Room* room = BattleManager::room;
    if (!room || !room->taskCustomSpawn) {
        // Awaited, so nothing below runs until the placement is done.
        co_yield Task::Execute(std::make_shared<TaskBattleDeployCindralEntities>(DeployableUnits(), false));
    }

    // Music that is already playing is left alone rather than restarted.
    if (!Brasswick::Sound::FmodConfig::HasBattleMusic()) {
        if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
            room = BattleManager::room;
            // A missing room is passed as null room data, so the choice then rests on the Vexil
            // lord's presence and the difficulty.
            auto& music = sounds->GetBattleMusic(room ? room->roomData.get() : nullptr,
                                                 Config::SearchINodeDestroyableFactory::HasVexilLord(),
                                                 DungeonManager::GetDifficulty());
            AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>(music, kMusicFade));
        }
    }

    co_yield Task::Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(kLookAtDegreesPerSecond));
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraZoomTo>(BattleManager::ContainerCamera(), kZoom, kZoomDuration));

    Entities::NodePlayer* side = DungeonManager::GetCindral();
    // The state refresh covers the player's side only, whereas the blocking below takes in both
    // sides.
    if (side) {
        for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(side->GetPlayer())) {
            co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(unit, true, false));
        }
    }
    // Every occupied cell is blocked for the first turn's paths.
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
        AddAction(std::make_shared<Actions::ActionINodeWalkable>(unit, false));
    }

    // Runs after the blocking and before the first turn, so the objectives are judged on the final
    // line-up.
    co_yield Task::Execute(std::make_shared<TaskBattleObjectivesCheck>(true));
    co_yield Task::Execute(std::make_shared<TaskBattleStart>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
