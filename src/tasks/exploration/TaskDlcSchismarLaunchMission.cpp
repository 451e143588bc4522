/*
 * Takes a mission from an emptied timeline to its first event in one coroutine: it loads the room
 * scene, finds the Room, builds the event chain, shows the room, plays the opening dialog and
 * triggers the next event. The scene-loaded handler runs during the load and passes its findings
 * to the coroutine through room, isEnded and sceneLoaded. A launch that gets no room ends in
 * Abandon, which unloads the scene if one came in and queues the way back to the hub.
 */
#include "tasks/exploration/TaskDlcSchismarLaunchMission.h"

#include "blackbox/StepGameContext.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/sound/FmodConfig.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/routines/WaitForAsyncOperation.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "tasks/battle/ActionExploHide.h"
#include "tasks/battle/ActionExploShow.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DlcSchismarRoomView.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomData.h"
#include "tasks/exploration/TaskDlcSchismarTriggerNextEvent.h"
#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"
#include "timelines/StepUIContainerCommunHide.h"
#include "timelines/StepUILoadingGoToStarhold.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryManager.h"
#include "ui/contexts/GameContextExplorationDlcSchismar.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Exploration::Tasks {

using Brasswick::Engine::Log;

namespace {

constexpr const char* kTag = "[TaskDlcSchismarLaunchMission] ";

// Used for log texts; it copes with a null mission so that an error can be reported in that state
// too.
std::string MissionName()
{
    const auto& mission = DungeonManager::mission;
    return mission ? "mission \"" + mission->name + "\"" : std::string("no mission");
}

} // namespace

TaskDlcSchismarLaunchMission::TaskDlcSchismarLaunchMission(std::shared_ptr<RoomData> roomData)
    : roomData(std::move(roomData))
{
}

TaskDlcSchismarLaunchMission::~TaskDlcSchismarLaunchMission()
{
    // Covers a task destroyed while it is suspended in the load: the registered handler captures
    // this and must not outlive it.
    Unsubscribe();
}

void TaskDlcSchismarLaunchMission::OnSceneLoaded(Brasswick::Engine::Scene& scene, Brasswick::Engine::LoadSceneMode)
{
    // Only the room scene; another scene loading meanwhile is not the room.
    if (scene.Name() != loadingScene) return;
    // Set before the search, so a scene without a Room still ends the wait in Execute; isEnded is
    // set only when a Room is found.
    sceneLoaded = true;
    // Only the root objects themselves are asked, not their children.
    for (Brasswick::Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (Room* found = root->GetComponent<Room>()) {
            room = found;
            isEnded = true;
            return;
        }
    }
}

void TaskDlcSchismarLaunchMission::Unsubscribe()
{
    // A negative handle means nothing is registered, so a second call, such as the destructor's
    // after Execute has already unsubscribed, does nothing.
    if (sceneLoadedHandler < 0) return;
    if (Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current()) {
        app->Scenes().RemoveSceneLoadedHandler(sceneLoadedHandler);
    }
    sceneLoadedHandler = -1;
}

void TaskDlcSchismarLaunchMission::BuildChain()
{
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const std::shared_ptr<Entities::NodePlayerData> data = side ? side->GetNodePlayerData() : nullptr;
    // Without the side's data there is nowhere to store a chain. Execute is not told and carries
    // on after the error is logged.
    if (!data) {
        Log::Error(std::string(kTag) + "the player's side is missing; the chain of " + MissionName() + " is empty");
        return;
    }
    // A save from before the chain was kept holds none: the chain starts again from the objective.
    if (restored && !data->dlcSchismarEvents.empty()) return;
    // Built aside and moved in at the end, so the stored list is replaced as a whole. An objective
    // with events A and B gives two nodes in that order; without a mission or objective the stored
    // chain becomes empty.
    std::vector<std::shared_ptr<Entities::INodeDungeonEvent>> chain;
    const auto& mission = DungeonManager::mission;
    if (mission && mission->primaryObjective) {
        for (const std::shared_ptr<DungeonEvent>& event : mission->primaryObjective->GetEvents()) {
            auto node = std::make_shared<DungeonEventSimple>();
            node->Setup(event, {}, glm::vec2(0.0f), nullptr);
            chain.push_back(std::move(node));
        }
    }
    data->dlcSchismarEvents = std::move(chain);
}

Brasswick::Engine::Routine TaskDlcSchismarLaunchMission::Execute()
{
    // Steps queued earlier finish before the exploration is hidden.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AddAction(std::make_shared<Battle::Actions::ActionExploHide>());

    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!roomData || !app) {
        Log::Error(std::string(kTag) + MissionName() + " names no room to play its chain in; back to the hub");
        co_yield Abandon({});
        co_return;
    }
    loadingScene = roomData->GetSceneName();
    // The handler writes these three fields, so they are cleared before it is registered; values
    // left by an earlier run would end the wait too soon.
    room = nullptr;
    isEnded = false;
    sceneLoaded = false;
    // Registered before the load is started, so the message for the room scene cannot be missed.
    sceneLoadedHandler = app->Scenes().AddSceneLoadedHandler(
        [this](Brasswick::Engine::Scene& scene, Brasswick::Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    // The scene manager resolves the name inside the content folder only and fails the load of
    // a name that would leave it.
    std::shared_ptr<Brasswick::Engine::SceneOperation> load =
        app->Scenes().LoadSceneAsync(loadingScene, Brasswick::Engine::LoadSceneMode::Additive);
    co_yield Brasswick::Engine::WaitForAsyncOperation(load);
    // A failed load never tells the handler, and a scene without a room would hold the wait for
    // good: the wait ends with the load either way.
    while (!isEnded && !sceneLoaded && !load->Failed()) co_yield Brasswick::Utils::CustomWaitForNextFrame();
    // Done before the outcome is examined, so every path below leaves no handler behind and a
    // later load of a scene with this name cannot change room.
    Unsubscribe();
    if (load->Failed()) {
        Log::Error(std::string(kTag) + "the room scene \"" + loadingScene + "\" of " + MissionName() +
                   " could not be loaded (" + load->Error() + "); back to the hub");
        // No scene came in, so the empty name makes Abandon skip the unloading.
        co_yield Abandon({});
        co_return;
    }
    if (!room) {
        Log::Error(std::string(kTag) + "the room scene \"" + loadingScene + "\" of " + MissionName() +
                   " has no root object with a Room; back to the hub");
        // Here the scene did load, so its name is passed on to have it unloaded.
        co_yield Abandon(loadingScene);
        co_return;
    }
    app->Scenes().SetActiveScene(app->Scenes().GetSceneByName(loadingScene));
    // The battle gets the room only after the failure exits are past, so Abandon has no battle
    // pointer to take back.
    Battle::BattleManager::room = room;
    co_yield Brasswick::Utils::CustomWaitForNextFrame();

    BuildChain();
    DlcSchismarRoomView::ShowCinematic(*room);
    // Comes after BuildChain, so the chain is already stored when the objectives are refreshed.
    co_yield Execute(std::make_shared<TaskDungeonObjectivesRefresh>(DungeonManager::mission));

    // The steps and actions from here to the pause are queued without waiting for each one, so the
    // order of these calls is the order in which they are handed over.
    AppendStep(std::make_shared<Blackbox::Steps::StepShaderGlobalFloat>("CinematicMode", 1.0f));
    auto show = std::make_shared<Battle::Actions::ActionExploShow>(true, room->GetGameObject()->GetTransform().Position());
    show->SetShowExploration(false);
    AddAction(show);
    AppendStep(std::make_shared<Timelines::StepUIContainerCommunHide>());
    AppendStep(std::make_shared<Timelines::StepUILoadingHide>(2.0f));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Contexts::GameContextExplorationDlcSchismar::Instance(),
                                                                  Brasswick::GameSystems::Contexts::GameContextIndex::MAIN));
    // A fixed pause rather than a wait for the empty timeline: the dialog or first event is held
    // back for 2.5 s whatever is still queued.
    co_yield Brasswick::Engine::WaitForSeconds(2.5f);

    const auto& mission = DungeonManager::mission;
    if (!restored && mission && !mission->mapDialog.empty()) {
        std::vector<UI::StoryManager::StoryMessage> messages;
        // Three lines in mapDialog become three messages, all spoken by missionGiver and shown by
        // a single step.
        for (const std::string& line : mission->mapDialog) {
            UI::StoryManager::StoryMessage& message = messages.emplace_back();
            message.character = mission->missionGiver;
            message.text = line;
        }
        AppendStep(std::make_shared<Timelines::StepUIStoryMainShow>(std::move(messages)));
        // Keeps the first event from starting while the dialog step is still on the timeline.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    }
    co_yield Execute(std::make_shared<TaskDlcSchismarTriggerNextEvent>());
}

// The shared way out of a failed launch. Yielding it only waits for it, so the caller must end its
// own routine afterwards. The name is taken by value because the coroutine keeps using it after
// being suspended.
Brasswick::Engine::Routine TaskDlcSchismarLaunchMission::Abandon(std::string sceneName)
{
    // Cleared before the unload, which destroys the room's object; GetRoom would otherwise return
    // a dangling pointer.
    room = nullptr;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (app && !sceneName.empty() && app->Scenes().IsLoaded(sceneName)) {
        co_yield Brasswick::Engine::WaitForAsyncOperation(app->Scenes().UnloadSceneAsync(sceneName));
    }
    // The campaign save stays as it was: the mission never started, so nothing of it is recorded.
    Brasswick::Sound::FmodConfig::StopMusic(3.0f);
    // Queued last, so the unload, where there is one, has been waited for before the return to the
    // hub begins.
    AppendStep(std::make_shared<Timelines::StepUILoadingGoToStarhold>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
