/*
 * Sets up a mission and hands control to the tasks that begin play. Execute picks one start: a
 * restored save, one of the two developer tests, or a new mission, which fills DungeonManager's
 * squad, canticles, mission and seed. Later steps read these back from DungeonManager instead of
 * taking them as parameters. StartExploration and TestBattle both pass through Initialize, so the
 * sides and the squad are set up before a map or a battle is made. Child tasks are awaited with
 * co_yield while actions and steps are added between them, so the order of the statements matters.
 */
#include "tasks/exploration/TaskExploInitialize.h"

#include "entities/Player.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "saves/GameNewSaveState.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdBattle.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveManager.h"
#include "saves/SaveResult.h"
#include "saves/SaveState.h"
#include "saves/TaskExploLoad.h"
#include "saves/TaskSaveGame.h"
#include "tasks/battle/ActionBattleHide.h"
#include "tasks/battle/ActionMissionSet.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleLaunch.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/exploration/TaskDlcSchismarLaunchMission.h"
#include "tasks/exploration/TaskDungeonAwakeInitialize.h"
#include "tasks/exploration/TaskExploGenerateDungeon.h"
#include "tasks/exploration/TaskExploGenerationAbort.h"
#include "tasks/exploration/TaskExploSpawnCindralEntities.h"
#include "tasks/exploration/TaskExploStart.h"
#include "tasks/exploration/TaskExploStartAmbiance.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "tasks/interactive/Cinematic.h"
#include "timelines/StepExplorationFmodMusicStart.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUILoadingShow.h"
#include "timelines/StepUIObjectivesShowMission.h"
#include "timelines/StepUIResourceDataInitialize.h"

#include <limits>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

using Brasswick::Engine::Log;

// The pointer is borrowed from the current save, so it is looked up at each use and not kept
// across a load or a new game. Null when there is no save or the save has no hub record; callers
// check for it.
Saves::SaveDataStarhold* CurrentHub()
{
    Saves::SaveState* save = Saves::SaveManager::Get();
    return save ? save->dataStarhold.get() : nullptr;
}

// A test start's new game: the developer's options, but never an ironman campaign, so no slot
// is written (the new game sends no achievement and no analytics).
void NewTestGame(Boot::GameNewSaveState::Data options)
{
    // The options came in by value, so turning ironman off here leaves the test component's own
    // extraSettings as they were.
    options.ironmanMod = false;
    Boot::GameNewSaveState::NewGame(options);
    // The hub is looked up only after NewGame, so that the skip lands on the new save's record.
    if (options.skipTutorial) {
        if (Saves::SaveDataStarhold* hub = CurrentHub()) hub->SkipTutorial();
    }
}

// Loads the developer's slot; false (logged) when it cannot be loaded.
bool LoadTestSlot(std::int32_t index)
{
    // Only the save itself is loaded here. On true the caller still has to run TaskExploLoad to
    // restore the mission; on false it stops.
    Saves::SaveResult result;
    Saves::SaveManager::Load(index, result);
    if (result.Succeeded()) return true;
    Log::Error("Test start: save slot " + std::to_string(index) + " cannot be loaded: " + result.error);
    return false;
}

// Run first by both developer starts, ahead of the search for their test component, so the colours
// are published even when the start then gives up.
void StartTestMode()
{
    Boot::GameplayConfig::PublishShaderColors();
}

} // namespace

// StartExploration keeps the returned pointer after the run, because it asks the same object for
// HasFailed, GetAttempts and GetError. An override must therefore not return null.
std::shared_ptr<TaskExploGenerateDungeon> TaskExploInitialize::MakeGenerateDungeon(std::int32_t seed)
{
    return std::make_shared<TaskExploGenerateDungeon>(seed);
}

Brasswick::Engine::Routine TaskExploInitialize::Execute()
{
    // Both globals are set ahead of the branches, so a restored save and the two tests begin with
    // the same values as a new mission.
    Brasswick::Engine::ShaderGlobals::SetGlobalFloat("GLOBAL_WALL_FADE", kWallFade);
    Brasswick::Engine::ShaderGlobals::SetGlobalFloat("CinematicMode", 0.0f);
    // A save already loaded is restored first, so a developer start never replaces it with a
    // new game.
    if (DungeonManager::isLoadingSave) {
        co_yield Execute(std::make_shared<Saves::TaskExploLoad>());
        // Cleared only once the restore has run to its end, so whatever runs during it can still
        // read the flag. Left set, it would make the next Execute restore again instead of
        // starting a mission.
        DungeonManager::isLoadingSave = false;
        co_return;
    }
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::ROOM) {
        co_yield TestBattle();
        co_return;
    }
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::DUNGEON) {
        co_yield TestDungeon();
        co_return;
    }

    Saves::SaveDataStarhold* hub = CurrentHub();
    const std::shared_ptr<Hub::Deployment> deployment = hub ? hub->currentDeployment : nullptr;
    if (!deployment || !deployment->Mission()) {
        // The message tells the two cases apart: without a deployment it reads "has no
        // deployment", with a deployment that lacks a mission "has no deployment with a mission".
        Log::Error(std::string("[TaskExploInitialize] the current save has no deployment") +
                   (deployment ? " with a mission" : "") + "; no mission is started");
        co_return;
    }
    DungeonManager::SetDeploymentEntitiesData(std::vector<std::shared_ptr<Hub::EntityData>>(deployment->Troops()));
    DungeonManager::canticles = DungeonManager::CanticleList(deployment->Canticles());
    // This has to come before the seed is chosen: the lines below read the mission from
    // DungeonManager and not from the deployment.
    AddAction(std::make_shared<Battle::Actions::ActionMissionSet>(deployment->Mission()));
    const std::shared_ptr<Hub::Mission>& mission = DungeonManager::mission;
    // With overrideSeed and a seed of 42, missionSeed is 42 on each start; otherwise it is drawn
    // over the 32-bit integer range. It is kept in DungeonManager because both the generation and
    // Abort's report read it.
    if (mission && mission->overrideSeed) {
        DungeonManager::missionSeed = mission->seed;
    } else {
        DungeonManager::missionSeed = Brasswick::Engine::Random::Range(std::numeric_limits<std::int32_t>::min(),
                                                                       std::numeric_limits<std::int32_t>::max());
    }
    co_yield StartExploration(true);
}

// Each failed check ends through Abort with its own cause. A missing library or an empty players
// list reports 0 attempts, as no generation has run yet; later failures pass the count the
// generation reached. The autosave stands last, so a start that ends early does not reach it.
Brasswick::Engine::Routine TaskExploInitialize::StartExploration(bool autoSave)
{
    const auto* library = Brasswick::Libraries::DungeonLibrary::Instance();
    if (!library || library->players.empty()) {
        co_yield Abort(0, library ? "the dungeon library's players list is empty" : "no dungeon library is loaded");
        co_return;
    }
    // The shared pointer is copied, so the mission stays alive across the waits below even if
    // DungeonManager's is replaced.
    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    const bool pack = mission && mission->IsMissionDlcSchismar();
    if (!mission || !mission->isLastDlcSchismarMission) {
        AppendStep(std::make_shared<Timelines::StepExplorationFmodMusicStart>());
    }
    co_yield Initialize();
    // The pack branches off after Initialize, since it uses the same sides, squad and panels, but
    // before the generation: no map is made for it, and the loading hide, TaskExploStart and
    // autosave below are not reached.
    if (pack) {
        co_yield Execute(std::make_shared<TaskDlcSchismarLaunchMission>(mission->dlcSchismarRoomData));
        co_return;
    }

    const std::shared_ptr<TaskExploGenerateDungeon> generation = MakeGenerateDungeon(DungeonManager::missionSeed);
    co_yield Execute(generation);
    if (generation->HasFailed()) {
        co_yield Abort(generation->GetAttempts(), generation->GetError());
        co_return;
    }
    // The result is read from DungeonManager::map and not from the task, so a generation that
    // reports no failure is still checked for a map and for a start room. The cause names which of
    // the two is absent.
    RoomTile* start = DungeonManager::map ? DungeonManager::map->GetStartRoom() : nullptr;
    if (!start) {
        co_yield Abort(generation->GetAttempts(), DungeonManager::map ? "the map has no start room" : "no map was made");
        co_return;
    }
    // Appended after the last check that can abort, so this path lifts the loading screen only
    // when there is a start room to show.
    AppendStep(std::make_shared<Timelines::StepUILoadingHide>(kLoadingHideDuration));
    co_yield Execute(std::make_shared<TaskExploStart>(start, false));
    if (autoSave) Saves::TaskSaveGame::Autosave();
}

// Does not stop its caller: each call has to be followed by co_return. The cause is taken by value
// because the routine is suspended while the child task runs and must own its text.
Brasswick::Engine::Routine TaskExploInitialize::Abort(int attempts, std::string cause)
{
    co_yield Execute(std::make_shared<TaskExploGenerationAbort>(DungeonManager::missionSeed, attempts, std::move(cause)));
}

Brasswick::Engine::Routine TaskExploInitialize::Initialize()
{
    co_yield Execute(std::make_shared<TaskExploStartAmbiance>());
    if (const auto* library = Brasswick::Libraries::DungeonLibrary::Instance()) {
        // A copy: a side's creation must not change the list being walked.
        const auto players = library->players;
        for (const auto& player : players) co_yield Execute(std::make_shared<TaskPlayerInit>(player));
    }
    co_yield Execute(std::make_shared<TaskExploSpawnCindralEntities>());

    const std::shared_ptr<Hub::Mission> mission = DungeonManager::mission;
    // The list of living units is built here, as the step is made, and not when the step plays, so
    // this has to follow the squad's spawn.
    AppendStep(std::make_shared<Timelines::StepUICharactersSet>(DungeonManager::GetAllCindralPlayableNotDead()));
    if (mission) AppendStep(std::make_shared<Timelines::StepUIObjectivesShowMission>(mission->GetObjectives()));
    co_yield Execute(std::make_shared<TaskDungeonAwakeInitialize>());
    Saves::SaveDataStarhold* hub = CurrentHub();
    // Without a hub record or its resources the display starts from 0.
    AppendStep(std::make_shared<Timelines::StepUIResourceDataInitialize>(hub && hub->resources ? hub->resources->data : 0));

    if (!mission || mission->cinematicPrefab.empty()) co_return;
    auto* app = Brasswick::Engine::Application::Current();
    std::string error;
    Brasswick::Engine::GameObject* object =
        app ? app->Scenes().Instantiate(mission->cinematicPrefab, nullptr, &error) : nullptr;
    auto* cinematic = object ? object->GetComponent<Interactive::Cinematic>() : nullptr;
    // One check covers no application, a template that could not be instantiated and an object
    // without a Cinematic. None of them aborts the mission: the error is logged and the caller
    // goes on as usual.
    if (!cinematic) {
        Log::Error("Mission " + mission->name + ": its cinematic template '" + mission->cinematicPrefab +
                   "' cannot be made " + error);
        co_return;
    }
    // Stored before the object is initialised, so code run by that initialisation can already
    // reach the cinematic through DungeonManager.
    DungeonManager::cinematic = cinematic;
    co_yield Execute(std::make_shared<TaskObjectInitialize>(object));
}

Brasswick::Engine::Routine TaskExploInitialize::TestDungeon()
{
    StartTestMode();
    AppendStep(std::make_shared<Timelines::StepUILoadingShow>(0.0f));
    Brasswick::Engine::GameObject* root = DungeonManager::go.Get();
    DungeonTest* test = root ? root->GetComponent<DungeonTest>() : nullptr;
    if (!test) {
        Log::Error("[TaskExploInitialize] the dungeon test start has no DungeonTest beside the mission's manager");
        co_return;
    }
    // The slot start leaves everything to TaskExploLoad and passes through neither
    // StartExploration nor Initialize here.
    if (test->state == DungeonTest::STATE::LOAD_GAME) {
        if (!LoadTestSlot(test->profileIndex)) co_return;
        co_yield Execute(std::make_shared<Saves::TaskExploLoad>());
        co_return;
    }
    NewTestGame(test->extraSettings);
    // This routine assigns no mission or seed itself, so StartExploration uses those
    // DungeonManager holds by then.
    co_yield StartExploration(false);
}

Brasswick::Engine::Routine TaskExploInitialize::TestBattle()
{
    StartTestMode();
    AppendStep(std::make_shared<Timelines::StepUILoadingShow>(0.0f));
    Room* room = Battle::BattleManager::room;
    RoomTest* test = room ? room->GetGameObject()->GetComponent<RoomTest>() : nullptr;
    if (!test) {
        Log::Error("[TaskExploInitialize] the room test start has no RoomTest on the battle's room");
        co_return;
    }
    if (test->GetState() == RoomTest::STATE::LOAD_GAME) {
        if (!LoadTestSlot(test->profileIndex)) co_return;
        co_yield Execute(std::make_shared<Saves::TaskExploLoad>());
        co_return;
    }
    const bool dialogs = test->enableBattleDialog;
    NewTestGame(test->extraSettings);
    // Applied after NewTestGame, because the switch belongs to the current save's battle record;
    // set earlier, it would act on the save that the new game replaces.
    if (!dialogs) {
        if (Saves::SaveDataStarhold* hub = CurrentHub(); hub && hub->battle) hub->battle->DisableDialog();
    }
    // Calls Initialize without StartExploration, so the sides, the squad and the panels are set up
    // but no map is generated. The battle then takes place in the room BattleManager already
    // holds.
    co_yield Initialize();
    AddAction(std::make_shared<Battle::Actions::ActionBattleHide>());
    co_yield Execute(std::make_shared<Battle::Tasks::TaskBattleLaunch>());
}

} // namespace Cindral::Dungeon::Exploration::Tasks
