/*
 * Loads a battle room's scene beside the exploration and hands over to the battle. Execute
 * registers OnSceneLoaded with the scene manager and the two share room, loadingScene and isEnded:
 * the handler fills room and sets isEnded, which Execute polls frame by frame. Each failure on the
 * loading path goes through Recover and ends without a battle. A room test skips the loading and
 * lays out the room BattleManager already holds.
 */
#include "tasks/exploration/TaskExploLaunchBattle.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "tasks/battle/ActionExploHide.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/ActionUIHide.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleLaunch.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskExploRefreshIdle.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUILoadingShow.h"
#include "timelines/StepUIPostFXMatrix.h"

#include <utility>

namespace Cindral::Dungeon::Exploration::Tasks {

using Brasswick::Engine::Log;

namespace {

constexpr const char* kTag = "[TaskExploLaunchBattle] ";

// The field a loaded battle room lacks for the battle to be played in it; empty when none.
std::string MissingField(const Room& room)
{
    // The template is tested first because the objectives are read through it. The returned name
    // goes into the error text: a template without objectives gives "objectives", and an empty
    // string lets the launch go on.
    if (!room.roomTemplate) return "template";
    if (room.roomTemplate->data.objectives.empty()) return "objectives";
    return {};
}

} // namespace

// Both pointers may be null: without a mission the launch does not count as the expansion
// campaign, and missing room data is reported by Execute. The start position matters only where
// SetTemplateDlc is called.
TaskExploLaunchBattle::TaskExploLaunchBattle(std::shared_ptr<Hub::Mission> mission, std::shared_ptr<RoomData> roomData,
                                             RoomTemplateData::TEMPLATE roomTemplate,
                                             Interactive::AreaSpawnDataMb::START_POSITION startPosition, CustomEnd customEnd)
    : mission(std::move(mission)), roomData(std::move(roomData)), roomTemplate(roomTemplate), startPosition(startPosition),
      customEnd(std::move(customEnd))
{
}

// The registered handler holds this task's address, so a task destroyed while its scene is still
// loading has to remove it, or the scene manager would call into a dead object.
TaskExploLaunchBattle::~TaskExploLaunchBattle()
{
    Unsubscribe();
}

bool TaskExploLaunchBattle::IsDlcSchismar() const
{
    return mission && mission->IsMissionDlcSchismar();
}

void TaskExploLaunchBattle::OnSceneLoaded(Brasswick::Engine::Scene& scene, Brasswick::Engine::LoadSceneMode)
{
    // Only the room scene this launch waits for; another scene loading meanwhile is not the room.
    if (scene.Name() != loadingScene) return;
    room = nullptr;
    for (Brasswick::Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (Room* found = root->GetComponent<Room>()) {
            room = found;
            break;
        }
    }
    // The layout is applied inside the callback, so it is in place by the time Execute checks the
    // room with MissingField.
    if (room) {
        if (IsDlcSchismar()) {
            room->SetTemplateDlc(roomTemplate, startPosition);
        } else {
            room->SetTemplate(roomTemplate);
        }
    }
    // Set even when no root object has a Room: the wait in Execute then ends, and the null room is
    // what tells it to recover.
    isEnded = true;
}

// May be called more than once: -1 stands for no handler, and the first call puts it back, so the
// destructor does nothing after Execute has already unsubscribed. With no application left there
// is no scene manager to tell, and the number is simply dropped.
void TaskExploLaunchBattle::Unsubscribe()
{
    if (sceneLoadedHandler < 0) return;
    if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
        app->Scenes().RemoveSceneLoadedHandler(sceneLoadedHandler);
    }
    sceneLoadedHandler = -1;
}

Brasswick::Engine::Routine TaskExploLaunchBattle::Execute()
{
    if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) sounds->StopExploMusic();
    AddAction(std::make_shared<Battle::Actions::ActionUIHide>());
    if (!IsDlcSchismar()) {
        AppendStep(std::make_shared<Timelines::StepUIPostFXMatrix>(Brasswick::Libraries::UIDungeonLibrary::BattleStartMaterial(),
                                                                   2.0f, false, false, true));
    }
    AppendStep(std::make_shared<Timelines::StepUILoadingShow>(0.0f));
    // The transition and the loading screen have to finish before the exploration is hidden, or
    // the player would see the map vanish.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AddAction(std::make_shared<Battle::Actions::ActionExploHide>());

    if (DungeonManager::testMod == DungeonManager::TEST_MOD::ROOM) {
        room = Battle::BattleManager::room;
        if (room) {
            // Here the room's own tileset chooses the layout, not the mission as in OnSceneLoaded:
            // STARHOLD also takes the start position, any other tileset the template alone.
            if (room->tileset == Room::TILESET::STARHOLD) {
                room->SetTemplateDlc(roomTemplate, startPosition);
            } else {
                room->SetTemplate(roomTemplate);
            }
        } else {
            Log::Error(std::string(kTag) + "the room test has no battle room to lay out");
        }
        co_yield Brasswick::Utils::CustomWaitForNextFrame();
    } else {
        Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
        if (!roomData || !app) {
            Log::Error(std::string(kTag) + "no battle room data to load; no battle starts");
            co_yield Recover({});
            co_return;
        }
        // Set before the handler is registered: OnSceneLoaded compares each scene's name with
        // loadingScene, and an isEnded left true would end the wait at once.
        loadingScene = roomData->GetSceneName();
        isEnded = false;
        room = nullptr;
        // Registered before the load is requested, so the scene cannot come in unnoticed.
        sceneLoadedHandler = app->Scenes().AddSceneLoadedHandler(
            [this](Brasswick::Engine::Scene& scene, Brasswick::Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
        // The scene manager resolves the name inside the content folder only and fails the load
        // of a name that would leave it.
        std::shared_ptr<Brasswick::Engine::SceneOperation> load =
            app->Scenes().LoadSceneAsync(loadingScene, Brasswick::Engine::LoadSceneMode::Additive);
        // The end of the operation is not taken as proof that the handler has run; the loop below
        // goes on waiting for isEnded.
        co_yield Brasswick::Engine::WaitForAsyncOperation(load);
        // A failed load never tells the handler: the wait ends with the load.
        while (!isEnded && !load->Failed()) co_yield Brasswick::Utils::CustomWaitForNextFrame();
        // Removed before the outcome is looked at, so none of the exits below leaves the handler
        // registered.
        Unsubscribe();
        if (load->Failed()) {
            Log::Error(std::string(kTag) + "the battle room scene \"" + loadingScene + "\" of the room data \"" +
                       roomData->GetSceneName() + "\" could not be loaded (" + load->Error() + "); no battle starts");
            // The empty name tells Recover that there is no scene to unload. The two failures
            // below pass loadingScene, because by then the scene has come in.
            co_yield Recover({});
            co_return;
        }
        if (!room) {
            Log::Error(std::string(kTag) + "the battle room scene \"" + loadingScene +
                       "\" has no root object with a Room; no battle starts");
            co_yield Recover(loadingScene);
            co_return;
        }
        if (const std::string field = MissingField(*room); !field.empty()) {
            Log::Error(std::string(kTag) + "the battle room scene \"" + loadingScene + "\" has a Room without \"" + field +
                       "\"; no battle starts");
            // Dropped before Recover unloads the scene that owns it, so the member does not point
            // at a destroyed room.
            room = nullptr;
            co_yield Recover(loadingScene);
            co_return;
        }
        // What the battle spawns from now on belongs to the room's scene, which the battle save walks.
        app->Scenes().SetActiveScene(app->Scenes().GetSceneByName(loadingScene));
        // Handed over only after all the checks, so a failed launch leaves BattleManager's
        // previous room in place.
        Battle::BattleManager::room = room;
        co_yield Brasswick::Utils::CustomWaitForNextFrame();
    }

    // The custom end takes the place of the battle's launch and is awaited inside this task,
    // whereas StartCleanTask below is called without waiting.
    if (customEnd) {
        co_yield customEnd();
        co_return;
    }
    Blackbox::BlackboxManager::StartCleanTask(std::make_shared<Battle::Tasks::TaskBattleLaunch>());
}

// The name is taken by value because it is used across waits. The room scene is unloaded first, so
// it is gone before the exploration shows again, and the timeline is emptied before the idle
// refresh runs, so that rest resumes only after the queued steps have played.
Brasswick::Engine::Routine TaskExploLaunchBattle::Recover(std::string sceneName)
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (app && !sceneName.empty() && app->Scenes().IsLoaded(sceneName)) {
        co_yield Brasswick::Engine::WaitForAsyncOperation(app->Scenes().UnloadSceneAsync(sceneName));
    }
    AddAction(std::make_shared<Battle::Actions::ActionExploShow>(false, glm::vec3(0.0f)));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Task::Execute(std::make_shared<TaskExploRefreshIdle>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
