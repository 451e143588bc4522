/*
 * Takes the squad out of a finished battle and back to exploration. It hides the battle behind a
 * loading screen, moves the units into the exploration scene, clears the battle's state, unloads
 * its scene and starts the task that resumes exploration. The units must be moved before the
 * unload, or they would go with the battle scene. Missing data is logged and the rest of the
 * return still runs, so the player is not left in the battle.
 */
#include "tasks/battle/TaskBattleLeave.h"

#include "actions/ActionINodeControllableSetActive.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCameraBounds.h"
#include "blackbox/StepWait.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "config/AssetBundleHelper.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "gameeffects/GameEffectSetRoom.h"
#include "helpers/SearchIRoomItemFactory.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/ActionBattleHide.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/IRoomItem.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/TaskDlcSchismarStartFromBattle.h"
#include "tasks/exploration/TaskExploStartFromBattle.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUILoadingShow.h"
#include "timelines/StepUIPostFXMatrix.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

using Brasswick::Engine::Log;
using Exploration::DungeonManager;

namespace {

constexpr float kPostFXDuration = 2.0f;
constexpr float kShowDelay = 1.5f;

// Without a mission the answer is false, which selects the ordinary return.
bool IsDlcSchismarMission()
{
    const auto& mission = DungeonManager::Mission();
    return mission && mission->IsMissionDlcSchismar();
}

} // namespace

Brasswick::Engine::Routine TaskBattleLeave::Execute()
{
    // Copied before BattleManager::Clean runs, since the room is still needed for the unload and
    // for the follow-up task.
    Exploration::Room* battleRoom = BattleManager::room;
    if (!battleRoom) Log::Error("[TaskBattleLeave] no battle room is set: its scene is not unloaded");
    if (!BattleManager::battleData) {
        Log::Error("[TaskBattleLeave] no battle record (BattleManager battleData) is set: the return gets none");
    }

    Blackbox::BlackboxManager::SetCamera(nullptr);
    const std::string material = Brasswick::Libraries::UIDungeonLibrary::BattleStartMaterial();
    AppendStep(std::make_shared<Timelines::StepUIPostFXMatrix>(material, kPostFXDuration, false, false, false));
    AppendStep(std::make_shared<Timelines::StepUILoadingShow>(0.0f));

    AddAction(std::make_shared<Actions::ActionBattleHide>());

    // Done while the battle scene is still loaded and its items still exist.
    for (IRoomItem* item : Config::SearchIRoomItemFactory::GetAllOfBattle()) item->Deactivate();

    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    // Null when there is no application either, so a non-null scene also guarantees that app can
    // be used in the loop below.
    Brasswick::Engine::Scene* exploration = app ? app->Scenes().GetSceneByName(EXPLORATION_SCENE) : nullptr;
    if (!exploration) Log::Error("[TaskBattleLeave] the scene \"Exploration\" is not loaded: the units stay where they are");
    for (Entities::INodePlayable* playable : DungeonManager::GetAllCindralPlayable()) {
        // Every unit is deactivated, even when the exploration scene is missing and the move below
        // is skipped.
        AddAction(std::make_shared<Dungeon::Actions::ActionINodeControllableSetActive>(playable, false));
        Entities::Node* node = playable ? playable->Get() : nullptr;
        Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
        if (!object || !exploration) continue;
        // Detached first so that the object is a root when it changes scene, no longer tied to a
        // parent in the battle scene.
        object->SetParent(nullptr);
        app->Scenes().MoveGameObjectToScene(object, exploration);
    }

    BattleManager::Clean();

    if (Entities::NodePlayer* cindral = DungeonManager::GetCindral()) {
        if (const auto data = cindral->GetNodePlayerData()) {
            data->dlcSchismarTemplate = Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_1;
            data->dlcSchismarStartPosition = Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1;
            // TaskBattleLaunch removes the nodes listed here, so leftover targets would be removed
            // again at the next battle's launch.
            data->ClearTargetsToKill();
        }
    }

    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraBounds>(BattleManager::ContainerCamera(),
                                                                   static_cast<Brasswick::Camera::IBoundable*>(nullptr)));
    // The camera must have let go of the battle room's bounds before the scene that holds them is
    // unloaded.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // Held weakly from here: the room goes with its scene.
    Brasswick::Engine::ObjectRef<Exploration::Room> remembered(battleRoom);
    // Evaluated once and used twice, so the unload and the choice of follow-up task agree even
    // though the coroutine may suspend in between. A mission of this kind keeps the battle scene
    // loaded here, and its room is passed on to the follow-up task.
    const bool dlcSchismar = IsDlcSchismarMission();
    if (!dlcSchismar && battleRoom) {
        if (!battleRoom->roomData) {
            Log::Error("[TaskBattleLeave] the battle room \"" +
                       (battleRoom->GetGameObject() ? battleRoom->GetGameObject()->Name() : std::string()) +
                       "\" has no room data (roomData): its scene is not unloaded");
        } else {
            co_yield Boot::AssetBundleHelper::UnloadSceneAsync(battleRoom->roomData->GetSceneName());
            // Follows the completed unload, so that the exploration scene is the active one from
            // here on.
            Boot::AssetBundleHelper::SetActiveScene(EXPLORATION_SCENE);
        }
    }

    Apply(std::make_shared<Blackbox::GameEffects::GameEffectSetRoom>(nullptr));
    // Drops the battle from the current save state, so it no longer describes a battle that has
    // ended.
    if (Saves::SaveState* save = Saves::SaveManager::Get()) save->dataBattle = nullptr;

    // Queued ahead of the loading screen's hide, to hold it back for the delay of 1.5.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kShowDelay));
    AddAction(std::make_shared<Actions::ActionExploShow>(false, glm::vec3(0.0f)));
    AppendStep(std::make_shared<Timelines::StepUILoadingHide>(0.0f));
    AppendStep(std::make_shared<Timelines::StepUIPostFXMatrix>(material, kPostFXDuration, true, true, false));

    const std::shared_ptr<Exploration::BattleData> battleData = BattleManager::battleData;
    if (dlcSchismar) {
        // Started last, when everything above has been queued. The room comes from the weak
        // reference, so it is null if the room was destroyed in the meantime.
        Blackbox::BlackboxManager::StartCleanTask(
            std::make_shared<Exploration::Tasks::TaskDlcSchismarStartFromBattle>(battleData, remembered.Get()));
    } else {
        Blackbox::BlackboxManager::StartCleanTask(std::make_shared<Exploration::Tasks::TaskExploStartFromBattle>(battleData));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
