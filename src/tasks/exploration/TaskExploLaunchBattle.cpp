#include "tasks/exploration/TaskExploLaunchBattle.h"

#include "blackbox/StandInCalls.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

using Brasswick::Engine::Log;

namespace {

Room* FindRoom(const Brasswick::Engine::Scene& scene)
{
    for (Brasswick::Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (Room* room = root->GetComponentInChildren<Room>(true)) return room;
    }
    return nullptr;
}

} // namespace

TaskExploLaunchBattle::TaskExploLaunchBattle(std::shared_ptr<Hub::Mission> mission, std::shared_ptr<RoomData> roomData,
                                             RoomTemplateData::TEMPLATE roomTemplate,
                                             Interactive::AreaSpawnDataMb::START_POSITION startPosition, CustomEnd customEnd)
    : mission(std::move(mission)), roomData(std::move(roomData)), roomTemplate(roomTemplate), startPosition(startPosition),
      customEnd(std::move(customEnd))
{
}

TaskExploLaunchBattle::~TaskExploLaunchBattle() = default;

Brasswick::Engine::Routine TaskExploLaunchBattle::Execute()
{
    const std::string sceneName = roomData ? roomData->GetSceneName() : std::string();
    Blackbox::StandInCalls::Note("TaskExploLaunchBattle " + (roomData ? sceneName : std::string("(none)")) + " " +
                                 std::to_string(static_cast<int>(roomTemplate)));
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!roomData || !app) {
        Log::Error("[TaskExploLaunchBattle] no battle room to load; no battle starts");
        co_return;
    }
    std::shared_ptr<Brasswick::Engine::SceneOperation> load =
        app->Scenes().LoadSceneAsync(sceneName, Brasswick::Engine::LoadSceneMode::Additive);
    co_yield Brasswick::Engine::WaitForAsyncOperation(load);
    if (load->Failed()) {
        Log::Error("[TaskExploLaunchBattle] the battle room \"" + sceneName + "\" could not be loaded (" + load->Error() +
                   "); no battle starts");
        co_return;
    }
    Brasswick::Engine::Scene* scene = app->Scenes().GetSceneByName(sceneName);
    Room* room = scene ? FindRoom(*scene) : nullptr;
    if (!room) {
        Log::Error("[TaskExploLaunchBattle] the battle room scene \"" + sceneName + "\" holds no Room; no battle starts");
        co_return;
    }
    room->SetTemplate(roomTemplate);
    Battle::BattleManager::room = room;
    // What the battle spawns from now on belongs to the room's scene, which the battle save walks.
    app->Scenes().SetActiveScene(scene);
    if (customEnd) {
        co_yield customEnd();
        co_return;
    }
    Blackbox::StandInCalls::Note("TaskExploLaunchBattle new battle");
}

} // namespace Cindral::Dungeon::Exploration::Tasks
