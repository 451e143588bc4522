// The turn-order phases that are not a unit's turn: the opening phase of a full turn with its
// cognition collection, the reinforcement phase, and the expiry of timed buffs.

#include "tasks/buffs/CognitionCollectFixture.h"

#include "support/FixedRandom.h"
#include "support/MainTask.h"

#include "blackbox/StepCameraCenter.h"
#include "data/Buff.h"
#include "entities/ColorConstant.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeControllableExtension.h"
#include "entities/NodePlayerData.h"
#include "framework/camera/CameraContainer.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "framework/rendering/Engine3D.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleCollectTacticalPoint.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteEnd.h"
#include "helpers/NodeName.h"
#include "tasks/battle/TaskBattleDeployCindralEntities.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TaskBattleTurnEntityReinforcement.h"
#include "tasks/battle/TaskBattleTurnEntityTimelineBuff.h"
#include "tasks/battle/TaskBattleTurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TaskBattleTurnEntityVexilActivity.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityTimelineBuff.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/battle/TurnManager.h"
#include "framework/input/InputManager.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputInterpreterUISpawnCindral.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace CognitionTests;
using Texts = std::vector<std::string>;
using Draw = ScriptedRandom::Draw;

const Texts kPhaseSteps{"StepFmodEventPlayOneShot", "StepUITurnCindralShow", "StepUITurnCindralHide", "StepCameraCenter",
                        "StepHUDINodeTextInfoShow", "StepUITurnEntitiesRefresh", "StepUITurnVexilShow", "StepUITurnVexilHide"};

// The cognition battle with the battle's turn order on the grid manager's object and a camera rig
// for the battle's view.
class TurnPhaseTest : public CognitionCollectFixture {
protected:
    void SetUp() override
    {
        CognitionCollectFixture::SetUp();
        if (HasFatalFailure()) return;
        turns = manager->GetGameObject()->AddComponent<Battle::TurnManager>();
        ASSERT_EQ(Battle::BattleManager::turnManager, turns);
        auto* rigObject = scene->CreateGameObject("Rig");
        rig = rigObject->AddComponent<Brasswick::Camera::CameraContainer>();
        view = rigObject->AddComponent<Brasswick::Rendering::Engine3D>();
        view->containerCamera = rig;
        Battle::BattleManager::engine3D = view;
        app->Tick();
        StandInCalls::Clear();
        lanes.Clear();
        log->entries.clear();
    }
    void TearDown() override
    {
        Battle::BattleManager::engine3D = nullptr;
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::cindralPlayables.clear();
        CognitionCollectFixture::TearDown();
    }

    // The player's phase steps, in order, as seen on the default lane.
    Texts PhaseSteps() const
    {
        Texts kept;
        for (const auto& entry : lanes.Lane(LAYER::DEFAULT)) {
            if (std::find(kPhaseSteps.begin(), kPhaseSteps.end(), entry.kind) == kPhaseSteps.end()) continue;
            if (const auto* centre = entry.As<Blackbox::Steps::StepCameraCenter>()) {
                // The speed depends on where the rig stood.
                kept.push_back("StepCameraCenter " + LaneReader::Vector(centre->GetPosition()) + " tolerance " +
                               LaneReader::Number(centre->GetTolerance()));
            } else if (const auto* text = entry.As<Timelines::StepHUDINodeTextInfoShow>()) {
                // Only what is said over a commander; the collection's own gain texts are its business.
                if (text->GetNode() == commander || text->GetNode() == second) kept.push_back(entry.Text());
            } else {
                kept.push_back(entry.Text());
            }
        }
        return kept;
    }
    // Whether a cycle of the turn loop other than `before` is now the task manager's main task:
    // the loop was restarted.
    static bool LoopRestartedSince(const std::shared_ptr<Blackbox::Tasks::ITask>& before)
    {
        const auto current = BlackboxManager::GetCurrentTask();
        return current != before && dynamic_cast<Battle::Tasks::TaskBattleTurnEntityNext*>(current.get()) != nullptr;
    }
    bool InOrder(const std::shared_ptr<Battle::ITurnEntity>& entry) const
    {
        const auto& list = turns->GetTurnEntities();
        return std::find(list.begin(), list.end(), entry) != list.end();
    }
    std::string CentreOf(Entities::INode* node) const
    {
        return "StepCameraCenter " + LaneReader::Vector(node->GetCenterPosition()) + " tolerance 2";
    }

    Battle::TurnManager* turns = nullptr;
    Brasswick::Camera::CameraContainer* rig = nullptr;
    Brasswick::Rendering::Engine3D* view = nullptr;
};

// What is tested: the commanders' cognition collection of the opening phase.
// Actions: per row, the gauge's points, the pylon's state, a second pickup "Cache" beside Brenna
// only, and the scripted draws; run the collection and let its steps play.
// Expected: a full gauge shows and draws nothing; nothing in reach only plays the turn jingle;
// otherwise the collect jingle and the player's banner, per collection a centring on the pickup
// and the collection, at most one comment (drawn only after a collection while none was shown),
// 0.4 s, then the banner hidden.
TEST_F(TurnPhaseTest, TheCommandersCollectWhatThePickupsInReachGive)
{
    const std::string jingle = "StepFmodEventPlayOneShot event:/UI/M_UI_Jingle_Data_Collect";
    // The term's text, as line 1, in the standard message colour.
    const std::string said = " 2 | 1: Fresh data. Every scrap counts. " + LaneReader::ColorText(Entities::ColorConstant::msgActionStandard);
    const std::string comment = "StepHUDINodeTextInfoShow Aldren" + said;
    const std::string commentBrenna = "StepHUDINodeTextInfoShow Brenna" + said;
    struct Row {
        const char* what;
        int points;
        bool pylonActive;
        bool cache;
        std::vector<Draw> draws;
        Texts steps;
        Texts collections;
        int cachePoints = 2;
    };
    const Row rows[] = {
        {"full gauge", 10, true, true, {}, {}, {}},
        {"nothing in reach", 0, false, false, {}, {"StepFmodEventPlayOneShot event:/UI/M_UI_Jingle_tour_Forgewright"}, {}},
        {"one collection, comment drawn",
         0,
         true,
         false,
         {ScriptedRandom::Int(0, 3, 0), ScriptedRandom::Int(0, 1, 0)},
         {jingle, "StepUITurnCindralShow", "PYLON", comment, "StepUITurnCindralHide"},
         {"Pylon 5"}},
        {"one collection, no comment drawn",
         0,
         true,
         false,
         {ScriptedRandom::Int(0, 3, 2)},
         {jingle, "StepUITurnCindralShow", "PYLON", "StepUITurnCindralHide"},
         {"Pylon 5"}},
        {"two commanders collect, the first comments",
         0,
         true,
         true,
         {ScriptedRandom::Int(0, 3, 0), ScriptedRandom::Int(0, 1, 0)},
         {jingle, "StepUITurnCindralShow", "PYLON", comment, "CACHE", "StepUITurnCindralHide"},
         {"Pylon 5", "Cache 2"}},
        {"two commanders collect, the second comments",
         0,
         true,
         true,
         {ScriptedRandom::Int(0, 3, 1), ScriptedRandom::Int(0, 3, 0), ScriptedRandom::Int(0, 1, 0)},
         {jingle, "StepUITurnCindralShow", "PYLON", "CACHE", commentBrenna, "StepUITurnCindralHide"},
         {"Pylon 5", "Cache 2"}},
        // A pickup in reach that gives 0 is no collection: no centring on it, no collection run,
        // and its commander has collected nothing, so no comment is drawn for him.
        {"a pickup giving nothing beside one that gives",
         0,
         true,
         true,
         {ScriptedRandom::Int(0, 3, 2)},
         {jingle, "StepUITurnCindralShow", "PYLON", "StepUITurnCindralHide"},
         {"Pylon 5"},
         0},
    };
    UseSave(10);
    Entities::NodeTacticalPointVexilArchive* cache = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Points(side) = row.points;
        pylon->SetTacticalPoint(5);
        pylon->SetActive(row.pylonActive);
        pylon->RefreshSearch();
        if (row.cache && !cache) cache = Pylon("Cache", 2, 7, 4);
        if (cache) {
            cache->SetTacticalPoint(row.cachePoints);
            cache->SetActive(row.cache);
            cache->RefreshSearch();
        }
        commander->ResetCollect();
        second->ResetCollect();
        auto random = std::make_shared<ScriptedRandom>(row.draws);
        Brasswick::Engine::Random::SetSource(random);
        StandInCalls::Clear();
        lanes.Clear();
        RunAndPlay(std::make_shared<Battle::Tasks::TaskBattleCollectTacticalPoint>());
        Texts expected;
        for (const std::string& step : row.steps) {
            if (step == "PYLON") expected.push_back(CentreOf(pylon));
            else if (step == "CACHE") expected.push_back(CentreOf(cache));
            else expected.push_back(step);
        }
        EXPECT_EQ(PhaseSteps(), expected);
        // Each collection takes its points out of its pickup: "<pickup> <points taken>".
        Texts collected;
        if (pylon->GetTacticalPoint() != 5) collected.push_back("Pylon " + std::to_string(5 - pylon->GetTacticalPoint()));
        if (cache && cache->GetTacticalPoint() != row.cachePoints) {
            collected.push_back("Cache " + std::to_string(row.cachePoints - cache->GetTacticalPoint()));
        }
        EXPECT_EQ(collected, row.collections);
        EXPECT_TRUE(random->Done()) << random->Report();
        const Texts waits = lanes.TextsOf({"StepWait"});
        EXPECT_EQ(std::count(waits.begin(), waits.end(), "StepWait 0.4"), row.collections.empty() ? 0 : 1);
    }
}

// What is tested: the opening phase of a full turn, through the entry's turn task.
// Actions: with a full gauge, run the opening entry's task in the first full turn, then in a
// later one.
// Expected: the full turn begins, the bar is redrawn, the enemy banner shows and hides half a
// second apart; the emptied pylon is refilled (shown: the camera on it once the banner is gone,
// its refresh after 0.3 s, then the 1 s pause) only from the second full turn on; the entry ends
// last, once everything has played.
TEST_F(TurnPhaseTest, TheOpeningPhaseBeginsTheFullTurnAndRefillsFromTheSecond)
{
    UseSave(10);
    Points(side) = 10;
    const Texts prefixes{"StepUITurnVexilShow", "StepUITurnVexilHide"};
    Texts bannerAndBars{"StepUITurnVexilShow", "StepUITurnVexilHide"};
    bannerAndBars.insert(bannerAndBars.end(), MarkStepText::kCognitionBars.begin(), MarkStepText::kCognitionBars.end());
    struct Row {
        int executed;
        Texts notes;
        Texts bannerAndBars;
        Texts waits;
        bool refilled;
    };
    const Row rows[] = {
        {0,
         {"StepUITurnVexilShow", "StepUITurnVexilHide"},
         {"StepUITurnVexilShow", "StepUITurnVexilHide"},
         {"StepWait 0.5", "StepWait 0.5"},
         false},
        {1,
         {"StepUITurnVexilShow", "StepUITurnVexilHide"},
         {"StepUITurnVexilShow", "StepUITurnVexilHide", "StepHUDTacticalPointBarShow Pylon 10"},
         {"StepWait 0.5", "StepWait 0.5", "StepWait 0.3", "StepWait 1"},
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.executed);
        turns->vexilActivity->nbExecuted = row.executed;
        auto task = std::dynamic_pointer_cast<Battle::Tasks::TaskBattleTurnEntityVexilActivity>(turns->vexilActivity->GetTask());
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->GetTurnEntity(), turns->vexilActivity.get());
        StandInCalls::Clear();
        lanes.Clear();
        pylon->SetTacticalPoint(0);
        const int turnBefore = turns->GetTurnNumber();
        RunAndPlay(task);
        EXPECT_EQ(turns->GetTurnNumber(), turnBefore + 1) << "the full turn begins";
        Texts played;
        for (const auto& entry : lanes.All()) {
            if (std::find(prefixes.begin(), prefixes.end(), entry.kind) != prefixes.end() && entry.step->IsCompleted()) {
                played.push_back(entry.Text());
            }
        }
        EXPECT_EQ(played, row.notes) << "the banner shown and hidden";
        EXPECT_EQ(lanes.TextsOf(bannerAndBars), row.bannerAndBars) << "the pylon lit with its bar once the banner is gone";
        EXPECT_EQ(lanes.TextsOf(Texts{"StepUITurnEntitiesRefresh", "StepUITurnVexilShow"}),
                  (Texts{"StepUITurnEntitiesRefresh", "StepUITurnVexilShow"}))
            << "the bar is redrawn before the enemy banner shows";
        EXPECT_TRUE(MainTask::Is<Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) << "the entry ends last";
        EXPECT_EQ(lanes.TextsOf({"StepWait"}), row.waits);
        EXPECT_EQ(pylon->GetTacticalPoint(), row.refilled ? pylon->GetTacticalPointMax() : 0);
    }
}

// What is tested: the reinforcement phase.
// Actions: per row, the entry's passes, who waits outside the battle (a troop "Waiting", a
// commander, nobody) and the side's points against the troop's deployment cost; run the phase.
// Expected: the deployment of the waiting troops on the cells around the commanders only from
// the second full turn on, with a troop waiting and its cost held; the entry always ends.
TEST_F(TurnPhaseTest, ReinforcementsComeFromTheSecondFullTurnWhenTheirCostIsHeld)
{
    auto* waiting = units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Waiting",
                                                  grid->GetNode(8, 8), cindral);
    ASSERT_NE(waiting, nullptr);
    auto* waitingTroop = dynamic_cast<Entities::INodePlayable*>(waiting);
    // Spawned out of the battle, a troop starts without health: this one waits alive.
    dynamic_cast<Entities::INodeDestroyable*>(waiting)->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 5);
    const int cost = Entities::INodeControllableExtension::GetDeploymentCognitionCost(waitingTroop);
    ASSERT_GT(cost, 0);
    const std::size_t cells = Cindral::Config::SearchINodeControllableFactory::GetReinforcementNodesAroundForgewrights().size();
    ASSERT_GT(cells, 0u);
    enum class WAITING { TROOP, COMMANDER, NOBODY };
    struct Row {
        const char* what;
        int executed;
        WAITING who;
        int points;
        bool deployed;
    };
    const Row rows[] = {
        {"first full turn", 0, WAITING::TROOP, 100, false},
        {"second full turn, the cost held", 1, WAITING::TROOP, cost, true},
        {"second full turn, one point short", 1, WAITING::TROOP, cost - 1, false},
        {"only a commander waits: no troop to pay for", 1, WAITING::COMMANDER, 1000, false},
        {"nobody waits", 1, WAITING::NOBODY, 1000, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DungeonManager::cindralPlayables.clear();
        DungeonManager::AddCindralPlayable(commander);
        if (row.who == WAITING::TROOP) DungeonManager::AddCindralPlayable(waitingTroop);
        waiting->SetActive(row.who != WAITING::TROOP);
        commander->SetActive(row.who != WAITING::COMMANDER);
        Points(side) = row.points;
        turns->reinforcement->nbExecuted = row.executed;
        StandInCalls::Clear();
        // The deployment waits for its start button: the player presses it every frame.
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<Battle::Tasks::TaskBattleTurnEntityReinforcement>(turns->reinforcement.get()), done));
        // What the deployment was started with, read from it while it waits.
        Texts deployed;
        for (int frame = 0; frame < 300 && !*done; ++frame) {
            app->Tick();
            using Deploy = Battle::Tasks::TaskBattleDeployCindralEntities;
            if (const auto deploy = std::dynamic_pointer_cast<Deploy>(BlackboxManager::GetCurrentTask()); deploy && deployed.empty()) {
                for (Entities::INodePlayable* unit : deploy->GetUnits()) deployed.push_back(Cindral::Config::NodeName::Of(unit));
                if (deploy->IsReinforcement()) deployed.push_back("reinforcement");
                if (const auto* fixed = deploy->GetOverriddenGridNodes()) deployed.push_back("cells " + std::to_string(fixed->size()));
            }
            Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextDeployCindralEntities, Cindral::Dungeon::UI::InputInterpreterUISpawnCindral>()
                ->OnBtnValidateSpawn.Invoke();
        }
        for (int frame = 0; frame < 5; ++frame) app->Tick();
        EXPECT_TRUE(*done);
        EXPECT_EQ(deployed, row.deployed ? (Texts{"Waiting", "reinforcement", "cells " + std::to_string(cells)}) : Texts{});
        EXPECT_TRUE(MainTask::Is<Battle::Tasks::TaskBattleTurnEntityExecuteEnd>()) << "the entry ends";
        EXPECT_EQ(turns->reinforcement->GetTask() != nullptr, turns->reinforcement->CanExecute(row.executed));
    }
    commander->SetActive(true);
}

// What is tested: timed buffs running out over full turns.
// Actions: the drudge holds two instances of the foresight, the first with a unit entry of 2
// rounds; the side holds the watchfire with a side entry of 1 round; an entry of a unit that is
// gone; per full turn, run each entry's end task as the loop does (if it has one), then count the
// pass as the loop does when the entry is still in the order.
// Expected: the unit entry expires in full turn 3 (that instance only comes off), the side entry
// in full turn 2; each then leaves the order and restarts the loop on a clean stack (nothing of
// the routine that ran it goes on), uncounted;
// the gone unit's entry removes nothing and stays.
TEST_F(TurnPhaseTest, TimedBuffsRunOutAfterTheirRoundsAndRestartTheLoop)
{
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(drudge);
    ASSERT_NE(buffable, nullptr);
    const auto foresight = std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName("Buff", "Buff_Foresight"));
    const auto watchfire =
        std::dynamic_pointer_cast<Data::BuffPlayer>(content.registry.FindByName("BuffPlayerOnly", "BuffPlayerOnly_Watchfire"));
    ASSERT_TRUE(foresight && watchfire);
    const auto first = buffable->GetBuffs().Add(foresight->Clone());
    const auto kept = buffable->GetBuffs().Add(foresight->Clone());
    ASSERT_TRUE(first && kept);
    ASSERT_NE(first->instanceNumber, kept->instanceNumber);
    side->GetNodePlayerData()->buffs.Add(watchfire->Clone());
    ASSERT_FALSE(side->GetNodePlayerData()->buffs.GetList().empty());

    auto unitEntry = std::make_shared<Battle::TurnEntityTimelineBuff>(buffable, first, 500, 2);
    const auto sideHeld = std::dynamic_pointer_cast<Data::BuffPlayer>(side->GetNodePlayerData()->buffs.GetList().front());
    ASSERT_NE(sideHeld, nullptr);
    auto sideEntry = std::make_shared<Battle::TurnEntityTimelineBuffPlayer>(Entities::Faction::TYPE::CINDRAL, sideHeld, 400, 1);
    auto goneEntry = std::make_shared<Battle::TurnEntityTimelineBuff>(nullptr, foresight->Clone(), 300, 1);
    turns->SetTurnEntities(Battle::TurnManager::TurnEntities{turns->vexilActivity, unitEntry, sideEntry, goneEntry, turns->endTurn});

    struct Expiry {
        std::shared_ptr<Battle::ITurnEntity> entry;
        int fullTurn;
    };
    const Expiry expiries[] = {{unitEntry, 3}, {sideEntry, 2}, {goneEntry, 0}};
    for (int fullTurn = 1; fullTurn <= 4; ++fullTurn) {
        for (const Expiry& expiry : expiries) {
            SCOPED_TRACE(testing::Message() << "full turn " << fullTurn << ", expiring in " << expiry.fullTurn);
            if (!InOrder(expiry.entry)) continue;
            const int passes = expiry.entry->GetNbExecution();
            const auto mainTask = BlackboxManager::GetCurrentTask();
            StandInCalls::Clear();
            const bool expires = fullTurn == expiry.fullTurn;
            if (auto end = expiry.entry->GetTaskEnd()) {
                // The restart empties the routine stack, the routine that ran the end task included.
                EXPECT_EQ(Run(end), !expires);
            }
            EXPECT_EQ(InOrder(expiry.entry), !expires);
            EXPECT_EQ(LoopRestartedSince(mainTask), expires);
            EXPECT_EQ(expiry.entry->GetNbExecution(), passes);
            if (!expires) expiry.entry->Execute();
        }
        EXPECT_EQ(buffable->GetBuffs().Has(foresight, first->instanceNumber), fullTurn < 3) << fullTurn;
        EXPECT_TRUE(buffable->GetBuffs().Has(foresight, kept->instanceNumber)) << fullTurn;
        EXPECT_EQ(side->GetNodePlayerData()->buffs.GetList().empty(), fullTurn >= 2) << fullTurn;
    }
    EXPECT_TRUE(InOrder(goneEntry)) << "an entry whose unit is gone stays";
    EXPECT_EQ(goneEntry->GetNbExecution(), 4);
}

// What is tested: expiring entries when something they need is missing.
// Actions: a side entry whose faction has no side node; then a unit entry run out with no turn
// manager.
// Expected: a warning and the side entry stays without a restart; the unit's buff comes off but
// without turn order an error is logged and the loop is not restarted.
TEST_F(TurnPhaseTest, AnExpiryWithoutItsSideOrTurnOrderStopsWithAMessage)
{
    const auto watchfire =
        std::dynamic_pointer_cast<Data::BuffPlayer>(content.registry.FindByName("BuffPlayerOnly", "BuffPlayerOnly_Watchfire"));
    ASSERT_NE(watchfire, nullptr);
    auto sideEntry = std::make_shared<Battle::TurnEntityTimelineBuffPlayer>(Entities::Faction::TYPE::KYRATHI, watchfire, 400, 1);
    sideEntry->nbExecuted = 1;
    turns->SetTurnEntities(Battle::TurnManager::TurnEntities{turns->vexilActivity, sideEntry, turns->endTurn});
    const auto mainTask = BlackboxManager::GetCurrentTask();
    EXPECT_TRUE(Run(sideEntry->GetTaskEnd()));
    EXPECT_TRUE(InOrder(sideEntry));
    EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Warning, {"TaskBattleTurnEntityTimelineBuffPlayer", "side node"}), 1);
    EXPECT_FALSE(LoopRestartedSince(mainTask));

    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(drudge);
    const auto foresight = std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName("Buff", "Buff_Foresight"));
    ASSERT_TRUE(buffable && foresight);
    const auto held = buffable->GetBuffs().Add(foresight->Clone());
    auto unitEntry = std::make_shared<Battle::TurnEntityTimelineBuff>(buffable, held, 500, 1);
    unitEntry->nbExecuted = 1;
    const auto end = unitEntry->GetTaskEnd();
    Battle::BattleManager::turnManager = nullptr;
    EXPECT_TRUE(Run(end));
    EXPECT_FALSE(buffable->GetBuffs().Has(foresight, held->instanceNumber));
    EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {"TaskBattleTurnEntityTimelineBuff", "no turn manager"}), 1);
    EXPECT_FALSE(LoopRestartedSince(mainTask));
    Battle::BattleManager::turnManager = turns;
}

} // namespace
