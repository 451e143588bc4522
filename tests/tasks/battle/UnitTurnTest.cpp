#include "../SkillBarFixture.h"

#include "support/CinematicProbe.h"
#include "support/MainTask.h"
#include "support/TickProbe.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "entities/VexilWarriorDataBase.h"
#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/behaviour/BehaviourTree.h"
#include "tasks/battle/TaskBattleTurnEntityControllable.h"
#include "tasks/battle/TaskBattleTurnEntityControllableBegin.h"
#include "tasks/battle/TaskBattleTurnEntityControllableEnd.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityControllableOrrivax.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SkillBarTests {
namespace {

using Cindral::Dungeon::Battle::TurnEntityControllable;
using Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityControllable;
using Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityControllableBegin;
using Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityControllableEnd;
using Brasswick::Engine::LogType;
using SupportTests::CinematicProbe;
using CINEMATIC = CinematicProbe::TRIGGERS;

// The sample battle with both sides on the mission: Aldren (player) against the warrior, the
// battle's 3D view and camera rig set. A task runs through the task manager's frames while every
// step it queues is recorded by type name, in the order first seen.
class UnitTurnTest : public SkillBarFixture {
protected:
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        enemySide = scene->CreateGameObject("Side Vexil")->AddComponent<Entities::NodePlayer>();
        enemySide->GetNodePlayerData()->player = vexil;
        Cindral::Dungeon::Exploration::DungeonManager::players.push_back(enemySide);
        scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
        view = Only<Brasswick::Rendering::Engine3D>();
        rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<Brasswick::Camera::CameraContainer>();
        ASSERT_TRUE(view && rig);
        view->containerCamera = rig;
        Cindral::Dungeon::Battle::BattleManager::engine3D = view;
        BlackboxManager::SetCamera(rig);
        // Neither the control pass nor the turn begin goes past its end check unless a case asks:
        // the room's layout has no objective, so the battle is won (and, in the room test mode,
        // stays on).
        layout = room->GetGameObject()->CreateChild("Layout")->AddComponent<Cindral::Dungeon::Exploration::RoomTemplate>();
        BattleOver(true);
        // The room's cinematic shows which checks ran.
        cinematic = CinematicProbe::AddTo(*room->GetGameObject()->CreateChild("Cinematic"));
        room->cinematic = cinematic;
        Cindral::Dungeon::Exploration::DungeonManager::testMod = Cindral::Dungeon::Exploration::DungeonManager::TEST_MOD::ROOM;
        StandInCalls::Clear();
        log.entries.clear();
    }
    void TearDown() override
    {
        room->roomTemplate = nullptr;
        Cindral::Dungeon::Exploration::DungeonManager::testMod = Cindral::Dungeon::Exploration::DungeonManager::TEST_MOD::NONE;
        BlackboxManager::SetCamera(nullptr);
        SkillBarFixture::TearDown();
    }

    // With the layout the end check wins the battle; without, the room is laid out for none and
    // the battle goes on.
    void BattleOver(bool over) { room->roomTemplate = over ? layout : nullptr; }

    // Runs the task for up to `frames` frames; true when it ended.
    bool Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 40)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        // Starting runs the task up to its first wait: what it queued so far is seen now.
        recorder.Record();
        for (int frame = 0; frame < frames && !*done; ++frame) {
            recorder.Record();
            Frame();
            recorder.Record();
        }
        // What the last frame queued shows on the next.
        for (int frame = 0; frame < 3; ++frame) {
            Frame();
            recorder.Record();
        }
        return *done;
    }
    // The recorded steps of those kinds, in order.
    Names Steps(const Names& kinds) const
    {
        Names found;
        for (const std::string& name : steps) {
            if (std::find(kinds.begin(), kinds.end(), name) != kinds.end()) found.push_back(name);
        }
        return found;
    }
    std::shared_ptr<TurnEntityControllable> Entry(Entities::INodeControllable* unit)
    {
        auto entry = std::make_shared<TurnEntityControllable>(unit);
        turnManager->SetTurnEntity(entry);
        return entry;
    }

    Entities::NodePlayer* enemySide = nullptr;
    Cindral::Dungeon::Exploration::RoomTemplate* layout = nullptr;
    Cindral::Dungeon::Interactive::Cinematic* cinematic = nullptr;
    Brasswick::Rendering::Engine3D* view = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
    std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>> attached;
    Names steps;
    TimelineRecorder recorder{[this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
        steps.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
        if (std::dynamic_pointer_cast<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShotAttached>(step)) {
            attached.push_back(step);
        }
    }};
};

// What is tested: a unit entry hands the loop its three unit-turn tasks, new on every call, an
// Orrivax entry the same.
// Actions: ask each entry for its tasks twice. Expected: begin, turn and end tasks of the unit
// entry kinds; a new task each time.
TEST_F(UnitTurnTest, UnitEntriesGiveTheirTurnTasksNewOnEveryCall)
{
    const std::shared_ptr<Cindral::Dungeon::Battle::ITurnEntity> entries[] = {
        std::make_shared<TurnEntityControllable>(warrior),
        std::make_shared<Cindral::Dungeon::Battle::TurnEntityControllableOrrivax>(warrior)};
    for (const auto& entry : entries) {
        SCOPED_TRACE(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*entry)));
        EXPECT_NE(std::dynamic_pointer_cast<TaskBattleTurnEntityControllableBegin>(entry->GetTaskBegin()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<TaskBattleTurnEntityControllable>(entry->GetTask()), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<TaskBattleTurnEntityControllableEnd>(entry->GetTaskEnd()), nullptr);
        EXPECT_NE(entry->GetTask(), entry->GetTask());
    }
}

// What is tested: the begin task of a unit entry: the banner always hides; a delayed turn that
// comes back does nothing else; otherwise a set selection sound plays attached to the camera rig
// and the unit's turn begins (node, cinematic, reaction pass, end check), its begin-of-turn buffs
// ticking only when the battle goes on.
// Actions: per row, the warrior's begin task, its entry delayed or not, a selection sound or none,
// the end check reporting the battle over or not. Expected: the row's steps and notes.
TEST_F(UnitTurnTest, BeginTaskHidesTheBannerThenBeginsTheTurnUnlessDelayed)
{
    struct Row {
        const char* what;
        bool delayed;
        const char* sound;
        bool battleOver;
        Names steps;
        Names notes;
    };
    const Row rows[] = {
        {"no sound, battle goes on", false, "", false, {"StepUITurnVexilHide"},
         {CinematicProbe::Played(CINEMATIC::BATTLE_TURN_BEGIN), "ticked Warrior"}},
        {"a sound", false, "event:/Units/VexilWarrior/Select", false,
         {"StepUITurnVexilHide", "StepFmodEventPlayOneShotAttached"},
         {CinematicProbe::Played(CINEMATIC::BATTLE_TURN_BEGIN), "ticked Warrior"}},
        // The end check finds the battle won: the victory opens on its own cinematic check.
        {"battle over: no buff tick", false, "", true, {"StepUITurnVexilHide"},
         {CinematicProbe::Played(CINEMATIC::BATTLE_TURN_BEGIN), CinematicProbe::Played(CINEMATIC::BATTLE_WIN)}},
        {"delayed, coming back", true, "event:/Units/VexilWarrior/Select", false, {"StepUITurnVexilHide"}, {}},
    };
    auto definition = content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior");
    ASSERT_NE(definition, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        steps.clear();
        attached.clear();
        recorder.Clear();
        StandInCalls::Clear();
        CinematicProbe::Rearm(*cinematic);
        definition->sfxSelection = row.sound;
        BattleOver(row.battleOver);
        auto entry = Entry(warrior);
        entry->IsDelayed(row.delayed);
        const auto probe = SupportTests::TickProbe::Hold(*warrior, Cindral::Dungeon::Data::Buff::DECREASE_BEHAVIOUR::BEGIN_TURN);
        ASSERT_TRUE(Run(entry->GetTaskBegin()));
        warrior->GetBuffs().Remove(probe);
        EXPECT_EQ(Steps({"StepUITurnVexilHide", "StepFmodEventPlayOneShotAttached"}), row.steps);
        EXPECT_EQ(Notes({"Cinematic", "ticked"}), row.notes);
        for (const auto& step : attached) {
            const auto* sound = dynamic_cast<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShotAttached*>(step.get());
            EXPECT_EQ(sound->GetItem(), row.sound);
            EXPECT_EQ(sound->GetTarget(), rig->GetGameObject()) << "attached to the camera rig";
        }
    }
}

// What is tested: the unit's player decides who plays the turn, whatever the faction: a
// controllable player through the room's "before playing" cinematic check then the unit control
// (the camera centred on the unit), any other through the unit's behaviour tree.
// Actions: per row, the main task of Aldren's or the warrior's entry, its player's isControllable
// set as the row says. Expected: the control pass (its end check) or the AI turn, never both; the
// tree enabled for an AI turn of a unit that has one.
TEST_F(UnitTurnTest, ThePlayersControllableFlagPicksTheControlOrTheTree)
{
    struct Row {
        const char* what;
        bool commanderTurn;
        bool controllable;
        bool byControl;
    };
    const Row rows[] = {
        {"player's commander, controllable", true, true, true},
        {"player's commander, not controllable", true, false, false},
        {"enemy warrior, not controllable", false, false, false},
        {"enemy warrior, controllable", false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        steps.clear();
        recorder.Clear();
        StandInCalls::Clear();
        CinematicProbe::Rearm(*cinematic);
        log.entries.clear();
        Entities::INodeControllable* unit = row.commanderTurn ? static_cast<Entities::INodeControllable*>(commander) : warrior;
        const std::string name = row.commanderTurn ? "Aldren" : "Warrior";
        auto player = unit->GetPlayer();
        const bool was = player->isControllable;
        player->isControllable = row.controllable;
        auto* tree = warrior->GetGameObject()->GetComponent<Brasswick::Engine::BehaviourTree>();
        if (tree) tree->DisableBehaviour();
        // The control pass stops at its end check, the battle won (its close takes a second and
        // more); a tree's turn ends with no battle laid out, so the loop does not go on.
        BattleOver(row.byControl);
        ASSERT_TRUE(Run(Entry(unit)->GetTask(), 200));
        player->isControllable = was;
        const Names played = Notes({CinematicProbe::Played(CINEMATIC::BATTLE_BEFORE_PLAYING), CinematicProbe::Played(CINEMATIC::BATTLE_WIN)});
        // An AI turn first waits for what the default lane holds.
        const Names aiWait = Steps({"StepWaitLastStepLayer"});
        if (row.byControl) {
            ASSERT_EQ(played.size(), 2u);
            EXPECT_EQ(played[0], CinematicProbe::Played(CINEMATIC::BATTLE_BEFORE_PLAYING)) << "the cinematic check comes first";
            EXPECT_EQ(played[1], CinematicProbe::Played(CINEMATIC::BATTLE_WIN)) << "then the control pass, whose end check wins";
            EXPECT_EQ(Steps({"StepCameraCenter"}), Names{"StepCameraCenter"});
            EXPECT_TRUE(aiWait.empty()) << "no AI turn";
        } else {
            EXPECT_TRUE(played.empty()) << "no control pass";
            EXPECT_EQ(aiWait, Names{"StepWaitLastStepLayer"});
            // Aldren has no tree: his AI turn ends at once with an error naming him.
            if (row.commanderTurn) EXPECT_EQ(log.Count(LogType::Error, {"Unit " + name, "AI turn ends"}), 1);
            if (!row.commanderTurn && tree) EXPECT_TRUE(tree->Enabled() && (tree->IsRunning() || tree->Status() != Brasswick::Engine::TaskStatus::Inactive));
            if (tree) tree->DisableBehaviour();
        }
    }
}

// What is tested: the end task of a unit entry: the unit's turn ends (node, equipment and
// end-of-turn buffs), the control panel hides and the camera zooms out; only the player's own
// units hide the skill bar.
// Actions: the end task of Aldren's entry, then of the warrior's. Expected: the buffs tick for
// that unit; the row's presentation steps in order.
TEST_F(UnitTurnTest, EndTaskHidesTheSkillBarOnlyForThePlayersSide)
{
    struct Row {
        const char* what;
        bool commanderTurn;
        Names steps;
    };
    const Row rows[] = {
        {"player's unit", true, {"StepUIControlHide", "StepCameraZoomTo", "StepUISkillsHide"}},
        {"enemy unit", false, {"StepUIControlHide", "StepCameraZoomTo"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        steps.clear();
        recorder.Clear();
        StandInCalls::Clear();
        Entities::INodeControllable* unit = row.commanderTurn ? static_cast<Entities::INodeControllable*>(commander) : warrior;
        // Both units hold a probe; only the one whose turn ends counts its buffs down.
        const auto commanderProbe = SupportTests::TickProbe::Hold(*commander, Cindral::Dungeon::Data::Buff::DECREASE_BEHAVIOUR::END_TURN);
        const auto warriorProbe = SupportTests::TickProbe::Hold(*warrior, Cindral::Dungeon::Data::Buff::DECREASE_BEHAVIOUR::END_TURN);
        ASSERT_TRUE(Run(Entry(unit)->GetTaskEnd()));
        commander->GetBuffs().Remove(commanderProbe);
        warrior->GetBuffs().Remove(warriorProbe);
        EXPECT_EQ(Steps({"StepUIControlHide", "StepCameraZoomTo", "StepUISkillsHide"}), row.steps);
        EXPECT_EQ(Notes({"ticked"}), Names{std::string("ticked ") + (row.commanderTurn ? "Aldren" : "Warrior")});
    }
}

// What is tested: a unit entry without unit, side or player: its turn ends at once with a
// warning naming the entry, and its begin and end tasks pass without touching a unit.
// Actions: per row, an entry whose unit is missing, has no side on the mission or no player;
// run its begin, main and end tasks. Expected: no crash; the main task warns naming the entry's
// unit and ends the turn; no turn is played.
TEST_F(UnitTurnTest, AnEntryWithoutUnitSideOrPlayerEndsItsTurnWithAWarning)
{
    Entities::INodeControllable* sideless = Warrior("Sideless", 20, 5);
    ASSERT_NE(sideless, nullptr);
    Entities::INodeControllable* playerless = Warrior("Playerless", 22, 5);
    ASSERT_NE(playerless, nullptr);
    dynamic_cast<Entities::NodeControllable*>(playerless)->SetPlayer(nullptr);
    struct Row {
        const char* what;
        std::function<std::shared_ptr<TurnEntityControllable>()> make;
        const char* missing;
    };
    const Row rows[] = {
        {"no unit", [&] {
             auto entry = Entry(warrior);
             entry->NodeControllable(nullptr);
             entry->nodeControllableGuid = "unit-gone";
             return entry;
         }, "no unit"},
        {"no side", [&] {
             auto entry = Entry(sideless);
             Cindral::Dungeon::Exploration::DungeonManager::players.pop_back();
             return entry;
         }, "no side"},
        {"no player", [&] { return Entry(playerless); }, "no player"},
    };
    // The room laid out for no battle: the ended turn does not restart the loop over this stage.
    BattleOver(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        StandInCalls::Clear();
        CinematicProbe::Rearm(*cinematic);
        steps.clear();
        recorder.Clear();
        log.entries.clear();
        auto entry = row.make();
        ASSERT_TRUE(Run(entry->GetTask()));
        EXPECT_EQ(log.Count(LogType::Warning, {"Turn entry of unit " + entry->nodeControllableGuid, row.missing, "the turn ends at once"}), 1)
            << (log.entries.empty() ? std::string("no log") : log.entries.back().message);
        EXPECT_TRUE(Notes({"Cinematic"}).empty());
        EXPECT_TRUE(MainTask::Is<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) << "the turn handed to its end task";
        EXPECT_TRUE(Steps({"StepWaitLastStepLayer"}).empty()) << "no AI turn";
        if (std::string(row.missing) == "no unit") {
            EXPECT_TRUE(Run(entry->GetTaskBegin()));
            EXPECT_TRUE(Run(entry->GetTaskEnd()));
            EXPECT_EQ(Notes({"TaskINodeBuffable"}), Names{});
        }
        if (std::string(row.missing) == "no side") Cindral::Dungeon::Exploration::DungeonManager::players.push_back(enemySide);
    }
}

} // namespace
} // namespace SkillBarTests
