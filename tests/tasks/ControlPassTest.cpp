#include "blackbox/GameEffectFixture.h"
#include "support/ContentUnits.h"
#include "support/MainTask.h"
#include "support/RoomObjects.h"
#include "support/StandInNotes.h"
#include "support/TimelineRecorder.h"
#include "support/UnitNodeHud.h"

#include "platform/routines/IRoutine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "data/Equipment.h"
#include "data/SkillContainer.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourVessant.h"
#include "data/SkillInstance.h"
#include "entities/CindralLibrary.h"
#include "entities/CognitionGauge.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilLord.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/StoryLibrary.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleCheckEnd.h"
#include "tasks/battle/TaskBattleEnd.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/exploration/AWAKE_LEVEL.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/unitturn/TaskINodeControllableBeginTurn.h"
#include "tasks/unitturn/TaskINodeControllableControl.h"
#include "tasks/unitturn/TaskINodeControllableControlAi.h"
#include "tasks/unitturn/TaskINodeControllableEndTurn.h"
#include "tasks/unitturn/TaskINodeControllableFocus.h"
#include "timelines/StepNodeVexilPropsScan.h"
#include "timelines/StepUICognitionPointsUpdate.h"
#include "ui/StoryDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Entities = Cindral::Dungeon::Entities;
namespace Data = Cindral::Dungeon::Data;
using Cindral::Dungeon::Battle::BattleManager;
using Cindral::Dungeon::Battle::Tasks::TaskBattleCheckEnd;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Exploration::DungeonManager;
using namespace Cindral::Dungeon::UnitTurn::Tasks;
using Notes = std::vector<std::string>;

// The sample battle with the player's side registered as the mission's, a commander of the
// sample content on walking cell (10, 5) and an enemy warrior on (14, 5). The stand-ins' notes
// start empty; the room has no layout, so the end check answers "not ended" until EndBattle.
class ControlPassTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        side = scene->CreateGameObject("Side Cindral")->AddComponent<Entities::NodePlayer>();
        side->GetNodePlayerData()->player = cindral;
        DungeonManager::players.push_back(side);
        auto aldren = content.Named<Entities::ForgewrightDataBase>("Forgewright_Aldren");
        ASSERT_NE(aldren, nullptr);
        commander = dynamic_cast<Entities::NodeForgewright*>(Spawn<Entities::Forgewright>(aldren, "Aldren", 10, 5, cindral));
        warrior = Warrior("Warrior", 14, 5);
        ASSERT_TRUE(commander && warrior);
        Cindral::Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Add(closeCounter);
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        Cindral::Dungeon::Battle::Tasks::TaskBattleEnd::OnExecute.Remove(closeCounter);
        if (room) room->roomTemplate = nullptr;
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        BattleManager::engine3D = nullptr;
        DungeonManager::players.clear();
        StandInCalls::Clear();
        GameEffectFixture::TearDown();
    }

    // Dispatches the task on the task manager and runs it frame by frame to its end as the
    // routine stack does (nested routines first, a frame per plain yield). A wait is tested once
    // per frame; while it holds, `onWaiting` runs and the timeline plays a frame (the manager
    // that would play it is off in this battle).
    void Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, const std::function<void()>& onWaiting = {})
    {
        task->CreateBy("test");
        Brasswick::Engine::Routine root = BlackboxManager::Execute(std::move(task));
        std::vector<std::shared_ptr<Brasswick::Engine::IRoutine>> nested;
        for (int step = 0; step < 2000; ++step) {
            recorder.Record();
            Brasswick::Engine::IRoutine& top = nested.empty() ? root : *nested.back();
            if (!top.MoveNext()) {
                if (nested.empty()) return;
                nested.pop_back();
                continue;
            }
            const Brasswick::Engine::YieldValue& yielded = top.Current();
            if (yielded.IsRoutine()) {
                nested.push_back(yielded.AsRoutine());
                continue;
            }
            // A wait object yielded as a routine answers MoveNext while it keeps waiting.
            Brasswick::Engine::WaitObject* wait =
                yielded.IsWait() ? yielded.WaitPtr() : dynamic_cast<Brasswick::Engine::WaitObject*>(&top);
            if (wait) {
                for (int frame = 0; frame < 100 && wait->KeepWaiting(); ++frame) {
                    if (onWaiting) onWaiting();
                    recorder.Record();
                    PlayTimeline();
                    app->Tick();
                }
            }
            app->Tick();
        }
        ADD_FAILURE() << "the task did not end";
    }
    void RunControl(Entities::INodeControllable* unit) { Run(std::make_shared<TaskINodeControllableControl>(unit)); }

    // The battle is over at the next end check: the room's layout lists no objective, so it is
    // won; the single-room test mode keeps the victory in the battle.
    void EndBattle()
    {
        auto* layout = room->GetGameObject()->CreateChild("Layout")->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
        room->roomTemplate = layout;
        DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    }

    static Notes Kept(const Notes& prefixes) { return StandInNotes::Notes(prefixes); }
    // The pass went on past its end check: the unit's controller is the main task.
    static bool Controlled(const char* controller)
    {
        return BlackboxManager::LogTasks().find(std::string("Current task: ") + controller) != std::string::npos;
    }
    static std::string Queued() { return Timeline()->LogSteps(); }
    static bool QueuedHas(const std::string& step) { return Queued().find("Step : " + step) != std::string::npos; }
    // The props whose scan step reached the timeline, in order, since the last clear.
    Notes Scans()
    {
        recorder.Record();
        return scans;
    }
    // The sides of the cognition gauge updates that reached the timeline and have played.
    Notes GaugeUpdatesPlayed()
    {
        recorder.Record();
        Notes played;
        for (const auto& update : gaugeUpdates) {
            if (update->IsCompleted()) played.push_back(update->GetSideName());
        }
        return played;
    }
    void ClearNotes()
    {
        StandInCalls::Clear();
        recorder.Record();
        scans.clear();
        gaugeUpdates.clear();
    }
    Notes scans;
    std::vector<std::shared_ptr<Cindral::Dungeon::Timelines::StepUICognitionPointsUpdate>> gaugeUpdates;
    TimelineRecorder recorder{[this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
        if (const auto* scan = dynamic_cast<const Cindral::Dungeon::Timelines::StepNodeVexilPropsScan*>(step.get())) {
            scans.push_back(Cindral::Config::NodeName::Of(scan->GetNode()));
        }
        if (auto update = std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepUICognitionPointsUpdate>(step)) {
            gaugeUpdates.push_back(std::move(update));
        }
    }};

    // An enemy prop with a hack point on each listed walking cell (and any extra points given as
    // world positions), registered as the room's props are.
    Entities::NodeVexilProps* Prop(const std::string& name, const std::vector<std::pair<int, int>>& cells,
                                   const std::vector<glm::vec3>& extraPoints = {})
    {
        std::vector<glm::vec3> points = extraPoints;
        for (const auto& [x, z] : cells) points.insert(points.begin(), walking->GetNode(x, z)->Position());
        return RoomObjects::Prop(*scene, name, points);
    }
    // A cognition store holding `points`, active, registered as the room's stores are.
    Entities::NodeTacticalPointVexilArchive* Store(const std::string& name, int points)
    {
        return RoomObjects::Store(*scene, name, points);
    }
    // A lord of the enemy with `hp` health, registered as the unit kinds are.
    template <class Kind>
    Kind* Lord(const std::string& name, int hp)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        Kind* lord = object->AddComponent<Kind>();
        auto definition = std::make_shared<Entities::VexilWarriorDataBase>();
        definition->life = Entities::EntityLife(10, 0, 0);
        definition->life.hp = hp;
        definitions.push_back(definition);
        lord->Record().Setup(nullptr, definition, Cindral::Dungeon::Exploration::AWAKE_LEVEL::LEVEL_0);
        lord->SetPlayer(vexil);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        UnitNodeHud::Give(*object);
        return lord;
    }
    // The named item of the equipment test content (a spirit blade that rages at 3, its strike
    // switching to an angry form) carried by the commander, its skills in the commander's set.
    std::shared_ptr<Data::EquipmentInstance> Carry(const std::string& name)
    {
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
        EXPECT_TRUE(loaded.errors.empty());
        auto asset = content.Named<Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        auto item = std::make_shared<Data::EquipmentInstance>(asset, false);
        item->Initialize(commander);
        commander->Record().equipments.Add(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            commander->Record().skills.Add(skill);
            commander->Record().skills.Enable(skill);
        }
        return item;
    }

    Entities::NodePlayer* side = nullptr;
    Entities::NodeForgewright* commander = nullptr;
    Entities::NodeVexilWarrior* warrior = nullptr;
    std::vector<std::shared_ptr<Entities::VexilWarriorDataBase>> definitions;
    // How many times the battle's close has run: the end check found the battle over.
    int closes = 0;
    Brasswick::Delegates::Delegate<> closeCounter{[this] { ++closes; }};
};

// What is tested: the focus centres the battle's camera on the unit, control off meanwhile.
// Actions: focus a commander with a rig, the rig once 3 and once 1.5 away from the unit's
// centre; play the queued move frame by frame. Expected: the far rig travels until 2 away, with
// control off until the move ends, the near one stays; the control pass ran.
TEST_F(ControlPassTest, FocusCentresTheCameraWithinToleranceWithControlOffThenRunsTheControlPass)
{
    scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
    auto* view = Only<Brasswick::Rendering::Engine3D>();
    auto* rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
    ASSERT_TRUE(view && rig);
    view->containerCamera = rig;
    BattleManager::engine3D = view;
    BlackboxManager::SetCamera(rig);
    BlackboxManager::ActiveCamera();
    const glm::vec3 centre = commander->GetCenterPosition();
    // The pass stops at its end check, so that no control layer plays the queue meanwhile; the
    // end's own waits play the move, and the battle's close resets every context afterwards, so
    // the control is read while the move plays and right after it.
    EndBattle();
    for (float away : {3.0f, 1.5f}) {
        SCOPED_TRACE(testing::Message() << "rig " << away << " away");
        ClearNotes();
        closes = 0;
        Brasswick::Engine::Transform& transform = rig->GetGameObject()->GetTransform();
        const glm::vec3 start = centre + glm::vec3(away, 0.0f, 0.0f);
        transform.SetPosition(start);
        bool sawMove = false;
        bool offWhileMoving = false;
        std::optional<bool> backAfterMove;
        Run(std::make_shared<TaskINodeControllableFocus>(commander, true), [&] {
            // Read before each frame plays: the move has started once it was seen a frame before.
            const bool moving = QueuedHas("StepCameraCenter");
            if (moving && sawMove) offWhileMoving = offWhileMoving || !BlackboxManager::GetCameraTask()->IsActive();
            sawMove = sawMove || moving;
            if (moving) return;
            if (sawMove && !backAfterMove) backAfterMove = BlackboxManager::GetCameraTask()->IsActive();
        });
        EXPECT_TRUE(sawMove);
        EXPECT_EQ(closes, 1) << "the end check found the battle won";
        if (away > 2.0f) EXPECT_TRUE(offWhileMoving) << "control off while the rig travels";
        EXPECT_EQ(backAfterMove, std::optional<bool>(true)) << "control back once the move ends";
        const glm::vec3 end = transform.Position();
        if (away > 2.0f) {
            EXPECT_NEAR(end.x, centre.x + 2.0f, 1e-3f) << "it stops at the tolerance";
            EXPECT_NEAR(end.z, centre.z, 1e-3f);
        } else {
            EXPECT_NEAR(end.x, start.x, 1e-3f) << "inside the tolerance the rig stays";
        }
    }
    BlackboxManager::SetCamera(nullptr);
}

// What is tested: without a rig, or without moveCamera, nothing is centred.
// Actions: focus the commander with no battle view, then with a view but moveCamera off.
// Expected: no step queued; the control pass runs all the same (end check asked).
TEST_F(ControlPassTest, FocusWithoutARigOrWithoutCameraMoveQueuesNothingAndStillRunsTheControlPass)
{
    for (bool withView : {false, true}) {
        SCOPED_TRACE(withView ? "view, camera move off" : "no rig");
        ClearNotes();
        if (withView) {
            auto* view = scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
            view->containerCamera =
                app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
            BattleManager::engine3D = view;
        }
        Run(std::make_shared<TaskINodeControllableFocus>(commander, !withView));
        EXPECT_FALSE(QueuedHas("StepCameraCenter"));
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(Controlled("TaskINodeControllableControlMe")) << "the check let the pass go on";
    }
}

// What is tested: the commander scans the props whose hack points lie under it, before the end
// check, each prop once. Actions: props with two points under the commander, one under and one
// elsewhere, one already scanned, one only off the grid; passes again, off the grid's edge and
// without a grid. Expected: the first pass scans "Twice" and "Once" once each, then checks; the
// later passes scan nothing.
TEST_F(ControlPassTest, TheCommanderScansEachPropUnderItOnceBeforeTheEndCheck)
{
    auto* twice = Prop("Twice", {{10, 5}, {10, 5}});
    auto* once = Prop("Once", {{3, 3}, {10, 5}});
    auto* elsewhere = Prop("Elsewhere", {{11, 5}});
    auto* scanned = Prop("Scanned", {{10, 5}});
    scanned->GetNodeVexilPropsData()->isScanned = true;
    // Past the grid's far x edge, whose nearest cell would be (29, 5); the commander stands there
    // for this prop's sake in the second half below.
    auto* offGrid = Prop("OffGrid", {}, {walking->GetNode(29, 5)->Position() + glm::vec3(3.0f, 0.0f, 0.0f)});
    RunControl(commander);
    EXPECT_EQ(Scans(), (Notes{"Twice", "Once"}));
    EXPECT_TRUE(Controlled("TaskINodeControllableControlMe")) << "then the check let the pass go on";
    EXPECT_TRUE(twice->GetNodeVexilPropsData()->isScanned);
    EXPECT_TRUE(once->GetNodeVexilPropsData()->isScanned);
    EXPECT_FALSE(elsewhere->GetNodeVexilPropsData()->isScanned);

    ClearNotes();
    RunControl(commander);
    EXPECT_EQ(Scans(), Notes{}) << "a prop pays once";

    ClearNotes();
    Place(*commander, 29, 5);
    RunControl(commander);
    EXPECT_EQ(Scans(), Notes{}) << "a hack point off the grid is under no one";
    EXPECT_FALSE(offGrid->GetNodeVexilPropsData()->isScanned);

    // Without a walking grid no point lies under anyone; the pass still reaches its check.
    ClearNotes();
    Prop("Gridless", {{29, 5}});
    BattleManager::gridManager = nullptr;
    RunControl(commander);
    EXPECT_EQ(Scans(), Notes{});
    EXPECT_TRUE(Controlled("TaskINodeControllableControlMe")) << "the check let the pass go on";
}

// What is tested: only a commander of the player's side scans.
// Actions: a prop under the enemy warrior, then under the commander put on the enemy's side.
// Expected: no scan either time; both passes reach the end check.
TEST_F(ControlPassTest, NoScanForAUnitThatIsNotAPlayerCommander)
{
    Prop("UnderWarrior", {{14, 5}});
    RunControl(warrior);
    EXPECT_TRUE(Controlled("TaskINodeControllableControlAi")) << "the check let the pass go on";
    Prop("UnderCommander", {{10, 5}});
    commander->SetPlayer(vexil);
    RunControl(commander);
    EXPECT_TRUE(Controlled("TaskINodeControllableControlAi")) << "the check let the pass go on";
    EXPECT_EQ(Scans(), Notes{});
}

// What is tested: the pass after the end check, for the player's commander and for an enemy.
// Actions: dead and living lords (exact class and a named lord), pass the commander, then the
// warrior, each time reading the notes, the queued steps and the dispatch state.
// Expected: one quick-metal reset per dead exact lord, the cognition step for the player's side,
// every collectable source tried (the last store, beside the commander, collected) and ControlMe
// for the commander; for the warrior ControlAi selects it, nothing is collected, and a new main
// task unselects it.
TEST_F(ControlPassTest, AfterTheCheckTheQuickMetalTheGaugeAndTheControllerOfTheSide)
{
    Lord<Entities::NodeVexilLord>("Fallen lord", 0);
    Lord<Entities::NodeVexilLord>("Living lord", 10);
    Lord<Entities::NodeVexilLord>("Second fallen lord", 0);
    Lord<Entities::NodeVexilLordSethnar>("Fallen Sethnar", 0);
    Store("Full store", 4);
    Store("Empty store", 0);
    // The last source tried stands beside the commander: in its reach. The fallen lords and the
    // other stores hold cognition too, off the grid.
    auto* beside = Store("Second store", 2);
    ContentUnits::Place(*beside, walking->GetNode(11, 5));
    beside->RefreshSearch();
    // The gauge of the content's gameplay settings, with room for the store's points.
    auto* library = scene->CreateGameObject("CindralLibrary")->AddComponent<Entities::CindralLibrary>();
    library->gameplayConfig = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_Default");
    ASSERT_NE(library->gameplayConfig, nullptr);
    ASSERT_GE(Entities::CognitionGauge::GetSize(), 2);
    const Notes kept{"TaskQuickMetalReset", "TaskINodeControllable", "ActionINodeControllable"};

    RunControl(commander);
    EXPECT_EQ(Kept({"TaskQuickMetalReset"}), (Notes{"TaskQuickMetalReset", "TaskQuickMetalReset"}));
    EXPECT_EQ(beside->GetTacticalPoint(), 0) << "collected by the commander";
    EXPECT_NE(BlackboxManager::LogTasks().find("Current task: TaskINodeControllableControlMe"), std::string::npos)
        << BlackboxManager::LogTasks();
    // The control layer plays the queue while it waits a frame: the gauge step has played by now.
    PlayTimeline();
    EXPECT_EQ(GaugeUpdatesPlayed(), Notes{"Side Cindral"});

    ClearNotes();
    // The store refilled and the gauge emptied: a try in this pass would collect again.
    beside->SetTacticalPoint(2);
    side->GetNodePlayerData()->tacticalPoint = 0;
    RunControl(warrior);
    EXPECT_EQ(beside->GetTacticalPoint(), 2) << "the enemy's pass tries no collection";
    EXPECT_EQ(Kept({"TaskQuickMetalReset"}), (Notes{"TaskQuickMetalReset", "TaskQuickMetalReset"}));
    EXPECT_NE(BlackboxManager::LogTasks().find("Current task: TaskINodeControllableControlAi"), std::string::npos)
        << BlackboxManager::LogTasks();
    ClearNotes();
    Run(std::make_shared<TaskINodeControllableBeginTurn>(warrior));
    EXPECT_EQ(Kept(kept), Notes{}) << "stopping the AI control unselects, which shows nothing";
}

// What is tested: an ended battle gives nobody control.
// Actions: a dead lord and a weapon spirit at rage, the check answering "ended", pass the
// commander. Expected: the check runs and nothing after it: no reset, no gauge step, no
// controller, the skill left in its base form.
TEST_F(ControlPassTest, NothingRunsAfterTheCheckReportsTheEnd)
{
    Lord<Entities::NodeVexilLord>("Fallen lord", 0);
    auto blade = Carry("Test Spirit Blade");
    blade->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel = 3;
    EndBattle();
    RunControl(commander);
    EXPECT_EQ(closes, 1) << "the check found the battle won";
    EXPECT_FALSE(Controlled("TaskINodeControllableControlMe"));
    EXPECT_FALSE(QueuedHas("StepUICognitionPointsUpdate"));
    const auto skill = *blade->GetAdditionalSkills().begin();
    EXPECT_EQ(skill->GetRefSkill(), skill->Get<Data::SkillBehaviourVessant>()->GetBaseSkill());
}

// What is tested: a weapon spirit switches its skill to the angry form while angry, back when calm.
// Actions: pass the commander with the blade calm, at rage, then calm again.
// Expected: base, angry, base.
TEST_F(ControlPassTest, AWeaponSpiritSwitchesItsSkillBothWays)
{
    auto blade = Carry("Test Spirit Blade");
    const auto skill = *blade->GetAdditionalSkills().begin();
    const auto pair = skill->Get<Data::SkillBehaviourVessant>();
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(pair->GetBaseSkill(), pair->GetVessantSkill());
    auto& spirit = *blade->GetData<Data::EquipmentBehaviourVessantData>();
    const struct {
        int level;
        bool angry;
    } passes[] = {{0, false}, {3, true}, {0, false}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(testing::Message() << "level " << pass.level);
        spirit.spiritLevel = pass.level;
        ASSERT_EQ(spirit.IsAngry(), pass.angry);
        RunControl(commander);
        EXPECT_EQ(skill->GetRefSkill(), pass.angry ? pair->GetVessantSkill() : pair->GetBaseSkill());
    }
}

// What is tested: the end of a unit's turn waits for the timeline, then ends it.
// Actions: queue a step, run the end-turn task, play the timeline.
// Expected: nothing before the timeline is empty; then the turn-end action and the end of entry.
TEST_F(ControlPassTest, EndTurnWaitsForAnEmptyTimelineThenEndsTheTurnAndTheEntry)
{
    // The enemy's pass ends on its AI control with the cognition step still queued.
    Run(std::make_shared<TaskINodeControllableFocus>(warrior, false));
    ASSERT_FALSE(NothingQueued()) << "the cognition step is queued";
    ClearNotes();
    int waitedFrames = 0;
    Run(std::make_shared<TaskINodeControllableEndTurn>(commander), [&] {
        ++waitedFrames;
        EXPECT_FALSE(commander->HasEndedTurn());
        EXPECT_FALSE(MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>());
    });
    EXPECT_GT(waitedFrames, 0);
    EXPECT_TRUE(NothingQueued());
    EXPECT_TRUE(commander->HasEndedTurn());
    EXPECT_TRUE(MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) << "the turn handed to its end task";
}

// The begin-of-turn tutorials after the commander's, one row per situation: the unit that takes
// control, the cell of the enemy warrior, the skill the unit holds, the side's cognition points
// and the popups the pass shows.
struct BeginTurnCase {
    const char* name;
    bool troop;     // a drudge of the player's side on (10, 7) instead of the commander on (10, 5)
    int warriorX;   // on row 5: 11 stands next to the commander, 14 out of its reach
    const char* skill;
    int points;
    Notes popups;
};

class ControlPassTutorialTest : public ControlPassTest, public testing::WithParamInterface<BeginTurnCase> {
protected:
    void TearDown() override
    {
        Cindral::Saves::SaveManager::Unload();
        ControlPassTest::TearDown();
    }
};

// What is tested: the troop, melee-aggro and cognition tutorials show in their situations only.
// Actions: with the sample story dialogs and a campaign whose tutorials are all open, give the
// unit the row's skill, set the points, place the warrior and pass the unit.
// Expected: the row's popups in order; a ranged skill held in melee is not usable, so it never
// prompts the cognition tutorial.
TEST_P(ControlPassTutorialTest, TheBeginTurnTutorialsShowInTheirSituations)
{
    const BeginTurnCase& row = GetParam();
    auto* library = scene->CreateGameObject("StoryLibrary")->AddComponent<Entities::StoryLibrary>();
    for (auto [field, name] : {std::pair{&Entities::StoryLibrary::tutoBattleBeginTurnTroop, "TutoBattleBeginTurnTroop"},
                               std::pair{&Entities::StoryLibrary::tutoBattleAggroInMelee, "TutoBattleAggroInMelee"},
                               std::pair{&Entities::StoryLibrary::tutoBattleBeginTurnCanUseSkillCognition,
                                         "TutoBattleBeginTurnCanUseSkillCognition"}}) {
        library->*field = content.Named<Cindral::UI::StoryDialog>(std::string("StoryDialog_") + name);
        ASSERT_NE(library->*field, nullptr) << name;
    }
    auto campaign = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    Cindral::Saves::SaveManager::Set(campaign);

    Entities::INodeControllable* unit = commander;
    // The row's skill alone: the commander's shipped weapons are taken off first.
    for (const auto& held : Data::SkillContainer::Skills(commander->GetSkills().GetAllSkills())) {
        commander->GetSkills().Remove(held);
    }
    if (row.troop) {
        unit = Spawn<Entities::Drudge>(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Drudge", 10, 7, cindral);
        ASSERT_NE(unit, nullptr);
    }
    if (row.skill) {
        auto skill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>(row.skill), false);
        skill->Initialize(nullptr, unit);
        unit->GetSkills().Add(skill);
        unit->GetSkills().Enable(skill);
    }
    side->GetNodePlayerData()->tacticalPoint = row.points;
    Place(*warrior, row.warriorX, 5);
    ClearNotes();

    RunControl(unit);
    EXPECT_EQ(Kept({"TutorialPopup"}), row.popups);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ControlPassTutorialTest,
    testing::Values(
        BeginTurnCase{"Troop", true, 14, nullptr, 0, {"TutorialPopup Story/TutoBattleBeginTurnTroop"}},
        BeginTurnCase{"RangedSkillInMelee", false, 11, "Sample Shot", 3, {"TutorialPopup Story/TutoBattleAggroInMelee"}},
        BeginTurnCase{"MeleeSkillInMelee", false, 11, "Sample Strike", 3, {}},
        BeginTurnCase{"RangedSkillOutOfMelee", false, 14, "Sample Shot", 3,
                      {"TutorialPopup Story/TutoBattleBeginTurnCanUseSkillCognition"}},
        BeginTurnCase{"CostlySkillWithoutPoints", false, 14, "Sample Shot", 0, {}},
        BeginTurnCase{"FreeSkillWithPoints", false, 14, "Sample Strike", 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
