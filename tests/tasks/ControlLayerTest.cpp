#include "tasks/RestoreFixture.h"
#include "support/MissingScreenErrors.h"
#include "support/CinematicProbe.h"
#include "support/LaneReader.h"
#include "support/RoomObjects.h"

#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeForgewright.h"
#include "entities/Player.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/Mission.h"
#include "hub/ObjectiveBattle.h"
#include "blackbox/Action.h"
#include "entities/StoryLibrary.h"
#include "saves/SaveDataStarholdStory.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "ui/input/ControllerManager.h"
#include "saves/DiskSaveFileSystem.h"
#include "saves/SaveClock.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "platform/core/Paths.h"
#include "support/TemporaryFolder.h"
#include "tasks/battle/TurnManager.h"
#include "support/HubReturns.h"
#include "support/UnitNodeHud.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/unitturn/TaskINodeControllableControlMe.h"
#include "tasks/unitturn/TaskINodeSkillableLumivellVision.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "timelines/StepUIBtnTurnEndTurnShow.h"
#include "timelines/StepUISkillsHide.h"
#include "ui/contexts/GameContextBattleControlMe.h"
#include "ui/contexts/GameContextBattleControlMeLumivell.h"
#include "ui/contexts/GameContextDungeonPauseMenu.h"
#include "ui/mission/UIManager.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMenuPauseDungeon.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterToogleLumivell.h"
#include "ui/input/InputInterpreterUI.h"
#include "ui/input/InputProviderComputer.h"

#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ControlLayerTests {
namespace {

namespace Engine = Brasswick::Engine;
namespace UI = Cindral::Dungeon::UI;
namespace Saves = Cindral::Saves;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Brasswick::Input::InputManager;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Entities::NodeForgewright;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeControllableControlMe;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableLumivellVision;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillMovePrepare;
using Names = std::vector<std::string>;
using SUBTASK_TYPE = Cindral::Dungeon::Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;
using TEST_MOD = DungeonManager::TEST_MOD;

// A plain task that takes over as main task, as the next control pass or a skill does.
class PlainTask : public Cindral::Dungeon::Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Engine::Routine Execute() override
    {
        StandInCalls::Note("PlainTask");
        co_return;
    }
};

// The save files the store writes, on the disk of a temporary data folder.
class WrittenSaves : public Saves::DiskSaveFileSystem {
public:
    int states = 0;
    Status WriteFile(const std::string& path, std::string_view bytes) override
    {
        if (path.find("SaveState.sav") != std::string::npos) ++states;
        return DiskSaveFileSystem::WriteFile(path, bytes);
    }
};

// A battle of the sample content with one commander of the player's side, the mission's input
// manager and context layers, and a campaign in progress.
class ControlLayerTest : public RestoreTests::RestoreFixture {
protected:
    ControlLayerTest()
    {
        Engine::Paths::SetDataDirOverride(saveFolder.Path() / "data");
        Saves::SaveClock::Set([this] { return now; });
        Saves::SaveFileSystem::Set(&saves);
        Saves::SaveManager::Unload();
        Saves::SaveManager::RefreshSaveStates();
        campaign = Saves::SaveState::Create(0, Saves::SaveState::Data::TYPE::NORMAL);
        Saves::SaveManager::Set(campaign);

        InputManager::Initialize(manager, std::make_shared<UI::InputConfigCindral>(),
                                 std::make_shared<UI::InputProviderComputer>());
        contexts = gameContent.Named<GameContextSystem>("GameContextSystem");
        contexts->SetupInstance();
        GameContextSystem::Load();

        UnitNodeHud::CopyContent(*app, content.Path());
        Engine::GameObject* object = scene->CreateGameObject("Aldren");
        object->AddComponent<Cindral::Dungeon::Entities::Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        aldren = object->AddComponent<NodeForgewright>();
        definition = std::make_shared<Cindral::Dungeon::Entities::VexilWarriorDataBase>();
        definition->life = Cindral::Dungeon::Entities::EntityLife(10, 0, 0);
        // Alive: a dead unit's move skill cannot be used, and the turn would have no move aiming.
        definition->life.hp = 10;
        aldren->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        aldren->SetPlayer(gameContent.Named<Cindral::Dungeon::Entities::Player>("Player_Cindral"));
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        UnitNodeHud::Give(*object);
        // The move skill: without one the turn's move aiming is not dispatched.
        stride = std::make_shared<Cindral::Dungeon::Data::SkillInstance>(gameContent.Named<Cindral::Dungeon::Data::Skill>("Stride"), false);
        stride->Initialize(nullptr, aldren);
        aldren->GetSkills().Add(stride);
        aldren->GetSkills().Enable(stride);
        aldren->SetActive(true);

        turns = scene->CreateGameObject("Turns")->AddComponent<Cindral::Dungeon::Battle::TurnManager>();
        Cindral::Dungeon::Battle::BattleManager::turnManager = turns;

        // The panel steps read with their arguments: "StepUISkillsHide 0.5", "StepUIBtnTurnEndTurnShow end".
        namespace Timelines = Cindral::Dungeon::Timelines;
        lanes.Describe<Timelines::StepUISkillsHide>(
            [](const Timelines::StepUISkillsHide& step) { return LaneReader::Number(step.GetWait()); });
        lanes.Describe<Timelines::StepUIBtnTurnEndTurnShow>(
            [](const Timelines::StepUIBtnTurnEndTurnShow& step) { return step.GetDelay() ? "delay" : "end"; });
    }
    ~ControlLayerTest() override
    {
        Cindral::Dungeon::Battle::BattleManager::turnManager = nullptr;
        TaskINodeControllableControlMe::OnMissionEvacute.Clear();
        Cindral::Dungeon::UI::UIManager::windowManager = {};
        InputManager::Destroy();
        GameContextSystem::SetInstance(nullptr);
        Saves::SaveManager::Unload();
        Saves::SaveFileSystem::Set(nullptr);
        Saves::SaveClock::Set({});
        Engine::Paths::SetDataDirOverride({});
    }

    // Runs a control layer for the commander and plays its steps.
    std::shared_ptr<TaskINodeControllableControlMe> Control()
    {
        // The manager's own start would open the exploration while the pass is built (the move
        // aiming takes nine frames): the layer is tested alone.
        Tick();
        manager->StopAllRoutines();
        // What the manager's start queued is not the layer's.
        lanes.Record();
        lanes.Clear();
        auto control = std::make_shared<TaskINodeControllableControlMe>(aldren);
        EXPECT_TRUE(RunReading(control, 60));
        return control;
    }
    // Runs the task to its end, then three frames more, reading the steps queued on the way into
    // lanes; false when it has not ended within `frames`.
    bool RunReading(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 30)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) lanes.Tick(*app);
        lanes.Frames(*app, 3);
        // The stage has no mission screens: each panel step ends a frame later than on one.
        for (int frame = 0; frame < 30 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) lanes.Tick(*app);
        return *done;
    }

    static UI::InputInterpreterToogleLumivell* OverlayKey()
    {
        return InputManager::Get<UI::InputContextControlUnit, UI::InputInterpreterToogleLumivell>();
    }
    template <class TContext>
    static UI::InputInterpreterUI* Menu()
    {
        return InputManager::Get<TContext, UI::InputInterpreterUI>();
    }
    template <class T>
    static bool OnTop()
    {
        return GameContextSystem::HasContext(T::Instance(), -1);
    }
    static std::shared_ptr<TaskINodeSkillableSkillMovePrepare> ActiveMove()
    {
        return BlackboxManager::GetSubTask<TaskINodeSkillableSkillMovePrepare>(false);
    }
    static std::shared_ptr<TaskINodeSkillableLumivellVision> Overlay()
    {
        return BlackboxManager::GetSubTask<TaskINodeSkillableLumivellVision>(true);
    }
    // An enemy prop not yet scanned, registered as the room's props are: the commander's aiming
    // shows and hides its scan button.
    void Crate() { RoomObjects::Prop(*scene, "Crate"); }

    TemporaryFolder saveFolder;
    WrittenSaves saves;
    Engine::DateTime now = Engine::DateTime(2026, 3, 1, 12, 0, 0);
    std::shared_ptr<Saves::SaveState> campaign;
    std::shared_ptr<GameContextSystem> contexts;
    std::shared_ptr<Cindral::Dungeon::Entities::VexilWarriorDataBase> definition;
    NodeForgewright* aldren = nullptr;
    std::shared_ptr<Cindral::Dungeon::Data::SkillInstance> stride;
    Cindral::Dungeon::Battle::TurnManager* turns = nullptr;
    LaneReader lanes;
};

const Names kLayerTasks = {"ActionINodeControllable", "TaskUI", "PlainTask"};
// The move aiming's scan buttons: hidden and shown again by its base view, hidden by its teardown.
const Names kMoveScan = {"StepNodeVexilPropsScanHide", "StepNodeVexilPropsScanShow"};
const std::string kScanHide = "StepNodeVexilPropsScanHide Crate";
const std::string kScanShow = "StepNodeVexilPropsScanShow disabled Crate";
const Names kPanelSteps = {"StepUISkills", "StepUIControl", "StepUIBtnTurnEnd"};
// The party row's steps.
const Names kPortraitSteps = {"StepUICharactersEnable", "StepUICharactersDisable", "StepUICharactersSelect",
                              "StepUICharactersUnSelect"};
// The panel steps that show, hide, enable and disable the skill bar, the control bar and the
// turn buttons.
const Names kPanelScreens = {"StepUISkillsShow",       "StepUISkillsHide",        "StepUISkillsEnable",
                             "StepUISkillsDisable",    "StepUIControlShow",       "StepUIControlHide",
                             "StepUIBtnTurnEndTurnShow", "StepUIBtnTurnEndDisable"};

// What is tested: a control layer builds the turn's sub-tasks, contexts and panels, and a fresh
// main task tears it down.
// Actions: run the layer for a commander, play its steps, then run a plain task.
// Expected: select, each sub-task activated then run in order, overlay suspended, unit input
// and control context set, handlers on both contexts; then every active sub-task deactivated,
// unselected, input none, contexts reset, handlers gone, overlay dropped.
TEST_F(ControlLayerTest, TheLayerBuildsTheTurnsSubTasksAndAFreshMainTaskTearsItDown)
{
    Crate();
    auto control = Control();

    EXPECT_EQ(Notes(kLayerTasks), Names{});
    EXPECT_EQ(lanes.TextsOf(Names{"StepHUDINodeSelect", "StepHUDINodeUnSelect"}), (Names{"StepHUDINodeSelect Aldren"}))
        << "the commander selected";
    ASSERT_NE(ActiveMove(), nullptr);
    EXPECT_TRUE(ActiveMove()->IsPrepared()) << "the move aiming ran";
    EXPECT_EQ(lanes.TextsOf(kMoveScan), (Names{kScanHide, kScanShow}))
        << "its base view once";
    EXPECT_EQ(lanes.TextsOf(kPanelScreens),
              (Names{"StepUISkillsShow", "StepUIControlShow", "StepUISkillsEnable", "StepUIBtnTurnEndTurnShow end"}));
    // The selection shows the commander's buff panel and skill bar, and hides the melee mark of a
    // commander no enemy holds.
    EXPECT_EQ(lanes.TextsOf(kPortraitSteps),
              (Names{"StepUICharactersEnable", "StepUICharactersSelect Aldren", "StepUICharactersSelect Aldren"}));
    EXPECT_EQ(lanes.TextsOf(Names{"StepUISkillsBuffRefresh", "StepUISkillsRefresh"}),
              (Names{"StepUISkillsBuffRefresh Aldren", "StepUISkillsRefresh Aldren"}));
    EXPECT_EQ(lanes.TextsOf(Names{"StepUISkillsRefreshSkills", "StepUISkillsAggroMeleeHide",
                                  "StepUIBtnTurnEndTurnStartNoMoreAction", "StepUIBtnTurnEndHoldStop",
                                  "StepUIBtnTurnEndTurnStopNoMoreAction"}),
              (Names{"StepUISkillsAggroMeleeHide", "StepUISkillsRefreshSkills", "StepUIBtnTurnEndTurnStartNoMoreAction"}));
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), control);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->IsShown()) << "the overlay waits suspended";
    EXPECT_EQ(BlackboxManager::GetDeactiveSubTasks().size(), 1u);
    EXPECT_TRUE(InputManager::HasContext<UI::InputContextControlUnit>());
    EXPECT_TRUE(OnTop<UI::GameContextBattleControlMe>());
    EXPECT_EQ(OverlayKey()->OnDown.Count(), 1u);
    EXPECT_EQ(OverlayKey()->OnUp.Count(), 1u);
    for (UI::InputInterpreterUI* menu : {Menu<UI::InputContextControlUnit>(), Menu<UI::InputContextControlSkill>()}) {
        EXPECT_EQ(menu->OnBtnMenuClicked.Count(), 1u);
        EXPECT_EQ(menu->OnSkipTutorial.Count(), 1u);
        EXPECT_EQ(menu->OnSkipBattle.Count(), 1u);
        EXPECT_EQ(menu->OnMissionCancel.Count(), 1u);
    }

    StandInCalls::Clear();
    lanes.Clear();
    ASSERT_TRUE(RunReading(std::make_shared<PlainTask>()));

    EXPECT_EQ(Notes(kLayerTasks), (Names{"PlainTask"}));
    EXPECT_EQ(lanes.TextsOf(Names{"StepHUDINodeSelect", "StepHUDINodeUnSelect"}), (Names{"StepHUDINodeUnSelect Aldren"}))
        << "the commander unselected";
    EXPECT_EQ(lanes.TextsOf(kMoveScan), (Names{kScanHide})) << "the move aiming deactivated";
    EXPECT_EQ(lanes.TextsOf(kPanelScreens), (Names{"StepUISkillsHide 0.5", "StepUISkillsDisable", "StepUIBtnTurnEndDisable",
                                                   "StepUIBtnTurnEndDisable"}));
    EXPECT_TRUE(Notes(kPanelSteps).empty());
    EXPECT_EQ(lanes.TextsOf(kPortraitSteps),
              (Names{"StepUICharactersDisable", "StepUICharactersUnSelect Aldren", "StepUICharactersUnSelect Aldren"}));
    EXPECT_EQ(lanes.TextsOf(Names{"StepUISkillsRefreshSkills", "StepUISkillsAggroMeleeHide",
                                  "StepUIBtnTurnEndTurnStartNoMoreAction", "StepUIBtnTurnEndHoldStop",
                                  "StepUIBtnTurnEndTurnStopNoMoreAction"}),
              (Names{"StepUISkillsAggroMeleeHide", "StepUIBtnTurnEndHoldStop", "StepUIBtnTurnEndTurnStopNoMoreAction"}));
    EXPECT_TRUE(BlackboxManager::GetDeactiveSubTasks().empty()) << "the suspended overlay is dropped";
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskINodeSkillableSkillMovePrepare>(true), nullptr);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(InputManager::HasContext<Brasswick::Input::InputContextNone>());
    EXPECT_FALSE(InputManager::HasContext<UI::InputContextControlUnit>());
    EXPECT_FALSE(GameContextSystem::HasContext(UI::GameContextBattleControlMe::Instance(), -1));
    EXPECT_EQ(OverlayKey()->OnDown.Count(), 0u);
    EXPECT_EQ(Menu<UI::InputContextControlSkill>()->OnMissionCancel.Count(), 0u);
}

// Autosave of a control pass, one row per campaign state: saves written by the first and by a
// second pass of the same turn (the clock moved past the autosave interval in between), and
// whether the turn still asks for a save after them.
struct AutosaveCase {
    const char* name;
    bool save;
    bool ironman;
    bool needAutosave;
    bool firstSaves;
    bool secondSaves;
};

class ControlLayerAutosaveTest : public ControlLayerTest, public ::testing::WithParamInterface<AutosaveCase> {};

// What is tested: when a control pass autosaves.
// Actions: set ironman and the turn's flag as the row says, run two control passes 20 min apart.
// Expected: the saves of the row; the flag cleared by a pass that saved on it.
TEST_P(ControlLayerAutosaveTest, APassSavesInIronmanAlwaysOtherwiseOncePerTurn)
{
    const AutosaveCase& c = GetParam();
    campaign->dataStarhold->Settings().IronmanMod(c.ironman);
    if (!c.save) Saves::SaveManager::Unload();
    turns->needAutosave = c.needAutosave;

    Control();
    EXPECT_EQ(saves.states > 0, c.firstSaves);
    EXPECT_EQ(turns->needAutosave, c.needAutosave && (c.ironman || !c.save));

    saves.states = 0;
    now = now + Engine::TimeSpan::FromSeconds(1200);
    Control();
    EXPECT_EQ(saves.states > 0, c.secondSaves);
    EXPECT_EQ(log.Count(Engine::LogType::Error) - MissingScreenErrors(log), 0) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Rows, ControlLayerAutosaveTest,
                         ::testing::Values(AutosaveCase{"NewTurn", true, false, true, true, false},
                                           AutosaveCase{"SameTurn", true, false, false, false, false},
                                           AutosaveCase{"Ironman", true, true, false, true, true},
                                           AutosaveCase{"NoCurrentSave", false, false, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is tested: the overlay key suspends the turn's aiming for the overlay and gives the same
// aiming back.
// Actions: press the overlay key, play the steps, release it, play the steps.
// Expected: overlay layer on top, SKILL suspended, overlay reset and active; then the layer
// gone, overlay suspended and the same move aiming active again (deactivated, then activated).
TEST_F(ControlLayerTest, TheOverlayKeySuspendsTheAimingAndGivesTheSameOneBack)
{
    Crate();
    Control();
    auto move = ActiveMove();
    ASSERT_NE(move, nullptr);
    StandInCalls::Clear();
    lanes.Record();
    lanes.Clear();

    OverlayKey()->OnDown.Invoke();
    lanes.Frames(*app, 2);
    EXPECT_TRUE(OnTop<UI::GameContextBattleControlMeLumivell>());
    EXPECT_EQ(ActiveMove(), nullptr);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsShown());
    EXPECT_EQ(Overlay()->GetResetCount(), 1);

    OverlayKey()->OnUp.Invoke();
    lanes.Frames(*app, 2);
    // The stage has no mission screens: its panel steps each end a frame later than on one.
    for (int frame = 0; frame < 30 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) lanes.Tick(*app);
    EXPECT_TRUE(OnTop<UI::GameContextBattleControlMe>());
    EXPECT_FALSE(Overlay()->IsShown());
    EXPECT_EQ(ActiveMove(), move) << "not rebuilt";
    EXPECT_EQ(lanes.TextsOf(kMoveScan), (Names{kScanHide, kScanHide, kScanShow}))
        << "deactivated (its view hidden), then activated (its base view again)";
}

// What is tested: the overlay key is ignored outside its situations.
// Actions: press with a path selected; press with the pause layer on top; release with no
// overlay open.
// Expected: each time the aiming stays active, the overlay suspended and the layers as they were.
TEST_F(ControlLayerTest, TheOverlayKeyIsIgnoredWithAPathSelectedUnderAnotherLayerOrWhenNotOpen)
{
    Control();
    auto move = ActiveMove();
    ASSERT_NE(move, nullptr);

    move->hasMoveSelected = true;
    OverlayKey()->OnDown.Invoke();
    Tick(2);
    EXPECT_FALSE(OnTop<UI::GameContextBattleControlMeLumivell>());
    EXPECT_EQ(ActiveMove(), move);
    move->hasMoveSelected = false;

    OverlayKey()->OnUp.Invoke();
    Tick(2);
    EXPECT_TRUE(OnTop<UI::GameContextBattleControlMe>());
    EXPECT_EQ(ActiveMove(), move);

    GameContextSystem::AddLayer(UI::GameContextDungeonPauseMenu::Instance(), GameContextIndex::MAIN);
    OverlayKey()->OnDown.Invoke();
    Tick(2);
    EXPECT_TRUE(OnTop<UI::GameContextDungeonPauseMenu>());
    EXPECT_EQ(ActiveMove(), move);
    EXPECT_FALSE(Overlay()->IsShown());
    EXPECT_EQ(Overlay()->GetResetCount(), 0);
}

// What is tested: the menu opens the pause layer and window and leaves the turn alone.
// Actions: click the menu on the skill-aiming context.
// Expected: the pause layer on top, the pause window opened, the same main and sub-tasks.
TEST_F(ControlLayerTest, TheMenuOpensThePauseWindowAndChangesNoTask)
{
    Engine::GameObject* windows = scene->CreateGameObject("Windows");
    auto* windowManager = windows->AddComponent<UI::UIWindowManager>();
    auto* pause = windows->CreateChild("Pause")->AddComponent<UI::UIWindowMenuPauseDungeon>();
    windowManager->Initialize();
    Cindral::Dungeon::UI::UIManager::windowManager = windowManager;
    auto control = Control();
    auto move = ActiveMove();
    StandInCalls::Clear();

    Menu<UI::InputContextControlSkill>()->OnBtnMenuClicked.Invoke();
    Tick(2);

    EXPECT_TRUE(OnTop<UI::GameContextDungeonPauseMenu>());
    EXPECT_TRUE(pause->IsOpen());
    EXPECT_TRUE(Notes({"Task", "Action"}).empty());
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), control);
    EXPECT_EQ(ActiveMove(), move);
}

// The pause window's choices, one row per choice and test mode: the tasks they start.
struct ChoiceCase {
    const char* name;
    int choice;  // 0 return to the ship, 1 skip the tutorial, 2 skip the battle
    TEST_MOD mode;
    Names tasks;  // "hub" for the return to the hub
};

class ControlLayerChoiceTest : public ControlLayerTest, public ::testing::WithParamInterface<ChoiceCase> {};

// What is tested: which pause choices act in which test mode, and that they act through the
// routine stack.
// Actions: set the mode and a mission with two prayer powers used, make the choice.
// Expected: the row's tasks; a return raises the evacuation with the mission and 2 first; a
// choice that acts replaces the control layer as main task.
TEST_P(ControlLayerChoiceTest, EachChoiceActsOnlyInItsModes)
{
    const ChoiceCase& c = GetParam();
    DungeonManager::testMod = c.mode;
    DungeonManager::mission = gameContent.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
    DungeonManager::canticlesUsed = DungeonManager::CanticleList{nullptr, nullptr};
    Names evacuated;
    auto listener = [&evacuated](std::shared_ptr<Cindral::Hub::Mission> mission, int used) {
        evacuated.push_back((mission ? mission->name : "none") + " " + std::to_string(used));
        StandInCalls::Note("OnMissionEvacute");
    };
    TaskINodeControllableControlMe::OnMissionEvacute.Add(listener);
    // The battle's room, whose cinematic shows which checks ran.
    Engine::GameObject* roomObject = scene->CreateGameObject("Room");
    auto* room = roomObject->AddComponent<Cindral::Dungeon::Exploration::Room>();
    room->cinematic = SupportTests::CinematicProbe::AddTo(*roomObject->CreateChild("Cinematic"));
    Cindral::Dungeon::Battle::BattleManager::room = room;
    struct RoomUnset {
        ~RoomUnset() { Cindral::Dungeon::Battle::BattleManager::room = nullptr; }
    } unset;
    auto control = Control();
    StandInCalls::Clear();
    HubReturns::Audio(*app).Clear();

    UI::InputInterpreterUI* menu = Menu<UI::InputContextControlUnit>();
    if (c.choice == 0) menu->OnMissionCancel.Invoke();
    if (c.choice == 1) menu->OnSkipTutorial.Invoke();
    if (c.choice == 2) menu->OnSkipBattle.Invoke();
    Tick(2);

    // A skipped battle starts its victory with the victory cinematic check.
    Names acted = Notes({"OnMissionEvacute", "TaskExplo", SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::BATTLE_WIN)});
    for (int left = HubReturns::Count(*app); left > 0; --left) acted.push_back("hub");
    EXPECT_EQ(acted, c.tasks);
    if (c.choice == 0 && !c.tasks.empty()) {
        EXPECT_EQ(evacuated, Names{"Mission_Sethnar_01 2"});
    }
    EXPECT_EQ(BlackboxManager::GetCurrentTask() == control, c.tasks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ControlLayerChoiceTest,
    ::testing::Values(ChoiceCase{"ReturnInNone", 0, TEST_MOD::NONE, {"OnMissionEvacute", "hub"}},
                      ChoiceCase{"ReturnInDungeon", 0, TEST_MOD::DUNGEON, {"OnMissionEvacute", "hub"}},
                      ChoiceCase{"ReturnInRoom", 0, TEST_MOD::ROOM, {}},
                      ChoiceCase{"SkipTutorialInNone", 1, TEST_MOD::NONE, {"hub"}},
                      ChoiceCase{"SkipTutorialInDungeon", 1, TEST_MOD::DUNGEON, {}},
                      ChoiceCase{"SkipTutorialInRoom", 1, TEST_MOD::ROOM, {}},
                      ChoiceCase{"SkipBattleInRoom", 2, TEST_MOD::ROOM,
                                 {SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::BATTLE_WIN)}}),
    [](const auto& info) { return std::string(info.param.name); });

// An objective whose current state has an action for the start and for the end of control.
class NotedAction : public Cindral::Dungeon::Blackbox::Actions::Action {
public:
    explicit NotedAction(std::string name) : name(std::move(name)) {}
    void ManageGameEffects() override { StandInCalls::Note(name); }
    void ManageSteps() override {}

private:
    std::string name;
};

class ObjectiveWithActions : public Cindral::Hub::ObjectiveBattle {
public:
    std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> GetActiveAction() override
    {
        return std::make_shared<NotedAction>("Objective active");
    }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> GetDeactiveAction() override
    {
        return std::make_shared<NotedAction>("Objective deactive");
    }
};

// What is tested: the battle objective's actions frame the player's control.
// Actions: run a layer in a room whose objective has actions, then a plain task; then the same
// with an objective that has none, and in a room without objectives.
// Expected: the active action with the layer, the deactive one at its end; none otherwise.
TEST_F(ControlLayerTest, TheObjectivesActionsFrameTheControl)
{
    Engine::GameObject* roomObject = scene->CreateGameObject("Room");
    auto* room = roomObject->AddComponent<Cindral::Dungeon::Exploration::Room>();
    auto* layout = roomObject->CreateChild("Layout")->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
    room->roomTemplate = layout;
    Cindral::Dungeon::Battle::BattleManager::room = room;

    for (const bool withActions : {true, false}) {
        SCOPED_TRACE(withActions ? "objective with actions" : "objective without");
        layout->data.objectives = {withActions ? std::make_shared<ObjectiveWithActions>()
                                               : std::make_shared<Cindral::Hub::ObjectiveBattle>()};
        StandInCalls::Clear();
        Control();
        ASSERT_TRUE(Run(std::make_shared<PlainTask>()));
        EXPECT_EQ(Notes({"Objective", "PlainTask"}),
                  withActions ? (Names{"Objective active", "Objective deactive", "PlainTask"}) : Names{"PlainTask"});
    }
    layout->data.objectives.clear();
    StandInCalls::Clear();
    Control();
    EXPECT_TRUE(Notes({"Objective"}).empty());
    Cindral::Dungeon::Battle::BattleManager::room = nullptr;
}

// The commander's begin-of-turn tutorial, one row per situation: the popups the first and a
// second control pass show.
struct TutorialCase {
    const char* name;
    bool library;
    bool touch;
    bool ended;
    Names popups;
};

class ControlLayerTutorialTest : public ControlLayerTest, public ::testing::WithParamInterface<TutorialCase> {
protected:
    using CONTROLLER_TYPE = UI::ControllerManager::CONTROLLER_TYPE;
    ~ControlLayerTutorialTest() override { UI::ControllerManager::ResetForTests(); }
};

// What is tested: the commander's tutorial shows once, in the variant of the device.
// Actions: with the sample story library (or none), the device and the tutorial state of the
// row, run two control passes.
// Expected: the row's popups, none at the second pass.
TEST_P(ControlLayerTutorialTest, TheCommandersTutorialShowsOnceInTheDevicesVariant)
{
    const TutorialCase& c = GetParam();
    if (c.library) {
        std::ofstream(content.Path() / "scenes" / "ControlStory.json") << R"({ "objects": [
  { "name": "StoryLibrary", "components": [ { "type": "StoryLibrary", "fields": {
      "tutoBattleBeginTurnFORGEWRIGHT": "5e374515-0689-4b2e-a0af-769fc944f1fa",
      "tutoBattleBeginTurnFORGEWRIGHTGamepad": "1c30f4ad-6f86-407c-a61e-40dd1a3873c7" } } ] } ] })";
        ASSERT_NE(app->Scenes().LoadScene("ControlStory", Engine::LoadSceneMode::Additive), nullptr);
        ASSERT_NE(Cindral::Dungeon::Entities::StoryLibrary::Instance(), nullptr);
    }
    // Forced: the configuration's device manager forces touch as it wakes.
    UI::ControllerManager::SetOverrideControllerType(c.touch ? CONTROLLER_TYPE::TOUCH : CONTROLLER_TYPE::MOUSE);
    const auto state = campaign->dataStarhold->story->tutoBattleBeginTurnFORGEWRIGHT;
    ASSERT_NE(state, nullptr);
    state->isEnded = c.ended;

    Control();
    EXPECT_EQ(Notes({"TutorialPopup"}), c.popups);
    StandInCalls::Clear();
    Control();
    EXPECT_TRUE(Notes({"TutorialPopup"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ControlLayerTutorialTest,
    ::testing::Values(
        TutorialCase{"Mouse", true, false, false, {"TutorialPopup Story/TutoBattleBeginTurnFORGEWRIGHT"}},
        TutorialCase{"Touch", true, true, false, {"TutorialPopup Story/TutoBattleBeginTurnFORGEWRIGHTGamepad"}},
        TutorialCase{"Ended", true, false, true, {}},
        TutorialCase{"NoStoryLibrary", false, false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ControlLayerTests
