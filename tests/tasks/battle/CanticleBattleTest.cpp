#include "hub/ObjectiveBattleMarks.h"
#include "BattleRoadFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShotDelayed.h"
#include "blackbox/StepWait.h"
#include "blackbox/TimelineConfig.h"
#include "data/ActionErrorConfig.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "entities/Drudge.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/INodeBuffable.h"
#include "entities/NodeConfig.h"
#include "entities/NodePlayer.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/input/InputManager.h"
#include "grid/TargetSearchConstraint.h"
#include "hub/Canticle.h"
#include "localization/I2LocalizationManager.h"
#include "tasks/battle/TaskCanticleActivate.h"
#include "tasks/battle/TaskCanticleChoose.h"
#include "tasks/battle/TaskCanticleDeactivate.h"
#include "tasks/battle/TaskCanticleInitialize.h"
#include "tasks/battle/TaskExploCanticleView.h"
#include "tasks/buffs/TaskCanticleExecute.h"
#include "tasks/exploration/BattleData.h"
#include "timelines/StepINodeAnimateState.h"
#include "timelines/StepUIBtnCanticleRefresh.h"
#include "timelines/StepUICanticleClose.h"
#include "timelines/StepUICanticleShow.h"
#include "timelines/StepUIErrorMessageMiddleShow.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepVFXPlay.h"
#include "ui/contexts/GameContextDungeonCanticlePicker.h"
#include "ui/input/InputContextUICanticle.h"
#include "ui/input/InputEvents.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Battle::Tasks::TaskCanticleActivate;
using Cindral::Dungeon::Battle::Tasks::TaskCanticleChoose;
using Cindral::Dungeon::Battle::Tasks::TaskCanticleDeactivate;
using Cindral::Dungeon::Battle::Tasks::TaskExploCanticleView;
using Cindral::Hub::Canticle;
using ERROR = Cindral::Dungeon::Data::ActionErrorConfig::ERROR;
using FACTION = E::Faction::TYPE;

// A canticle's own task with a fixed answer to its use check, counting its runs.
class FixedAnswerTask : public Cindral::Dungeon::Buffs::Tasks::TaskCanticleExecute {
public:
    explicit FixedAnswerTask(ERROR answer) : answer(answer) {}
    ERROR CanExecute() const override { return answer; }
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        ++runs;
        co_return;
    }
    ERROR answer;
    int runs = 0;
};

// Any other main task, as the caller starts after the window.
class NextMainTask : public Cindral::Dungeon::Blackbox::Tasks::Task {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override { co_return; }
};

// A unit constraint that accepts no one.
class NoOne : public Cindral::Dungeon::Grids::TargetSearchConstraint {
public:
    bool IsValid(E::INode*) const override { return false; }
};

// The shipped fight room with Aldren, the drudge and a second drudge for the player, the mission
// holding the canticles a test names, a battle record, and Aldren at the control.
class CanticleBattleTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        second = Enlist(units.Spawn<E::Drudge>(*app, drudgeDefinition, "Drudge B", At({7, 10}), cindral));
        ASSERT_NE(second, nullptr);
        BattleManager::battleData = std::make_shared<Cindral::Dungeon::Exploration::BattleData>();
        TaskCanticleActivate::OnExecute.Add({this, &CanticleBattleTest::Played});
        StartLoop();
        ASSERT_TRUE(UntilControlOf(aldren));
        lanes.Clear();
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        TaskCanticleActivate::OnExecute.Remove({this, &CanticleBattleTest::Played});
        DungeonManager::canticles.clear();
        DungeonManager::canticlesUsed.reset();
        BattleRoadFixture::TearDown();
    }

    void Played(std::shared_ptr<Canticle> canticle) { played.push_back(canticle ? canticle->name : "(none)"); }

    std::shared_ptr<Canticle> Shipped(const char* name)
    {
        auto canticle = content.Named<Canticle>(name);
        EXPECT_NE(canticle, nullptr) << name;
        return canticle;
    }
    // A canticle of the test's own: a name, its task, its constraints.
    static std::shared_ptr<Canticle> Made(const char* name, std::shared_ptr<FixedAnswerTask> task,
                                          std::optional<Canticle::Constraints> constraints = std::nullopt)
    {
        auto canticle = std::make_shared<Canticle>();
        canticle->name = name;
        canticle->OnExecute = std::move(task);
        canticle->targetConstraints = std::move(constraints);
        return canticle;
    }

    // The window opened on the canticles, run until it waits for the player; the end callback's
    // answers kept in `ends`, with the frame each came.
    std::shared_ptr<TaskCanticleChoose> Open(TaskCanticleChoose::Canticles offered, bool use = true)
    {
        auto window = std::make_shared<TaskCanticleChoose>(std::move(offered), use);
        window->OnEnd([this](bool closed) { ends.push_back({closed, frames}); });
        done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(window, done));
        Frames(10);
        return window;
    }
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame, ++frames) Tick();
    }
    bool UntilDone(int budget = 900)
    {
        for (int frame = 0; frame < budget && !*done; ++frame) Frames(1);
        return *done;
    }
    static void Choose(const std::shared_ptr<Canticle>& canticle)
    {
        Cindral::Dungeon::UI::InputEvents::OnCanticleChooseTriggered.Dispatch(nullptr, canticle.get());
    }
    static void Close() { Cindral::Dungeon::UI::InputEvents::OnCanticleCloseTriggered.Dispatch(); }

    static std::string Translated(const char* term) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term, {}); }
    static bool Holds(E::INodeBuffable* holder, const std::shared_ptr<Cindral::Dungeon::Data::BuffPlayer>& buff)
    {
        return holder && holder->GetBuffs().Has(buff);
    }
    static bool PickerShown()
    {
        return Brasswick::GameSystems::Contexts::GameContextSystem::HasContext(
            Cindral::Contexts::GameContextDungeonCanticlePicker::Instance());
    }
    // The lanes of the prayer effects, each with the unit centre it plays at.
    std::vector<LaneReader::Entry> Effects() const { return lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>>(); }

    struct End {
        bool closed;
        int frame;
    };
    E::NodeDrudge* second = nullptr;
    std::vector<std::string> played;
    std::vector<End> ends;
    std::shared_ptr<bool> done;
    int frames = 0;
};

// What is tested: the window's answer to a card over the use-check codes of the canticle's task.
// Actions: per row open the window on a canticle whose task answers the code, click its card.
// Expected: the three refusal codes show their message for 1.3 s and leave the window open and
// unchosen, any other refusal is silent and leaves it open too; NONE chooses the canticle.
TEST_F(CanticleBattleTest, ACardIsRefusedWithItsMessageAndTheWindowStaysOpen)
{
    const struct {
        const char* what;
        ERROR answer;
        const char* term;  // the message, or none
        bool chosen;
    } rows[] = {
        {"cognition full", ERROR::COGNITION_FULL, "UI/ErrorCognitionGaugeFull", false},
        {"no target", ERROR::NO_TARGET_AVAILABLE, "UI/ErrorNoAvailableTarget", false},
        {"nobody hurt", ERROR::HP_ALREADY_FULL, "UI/ErrorNoTargetToHeal", false},
        {"another code", ERROR::CANT_ACTION, nullptr, false},
        {"accepted", ERROR::NONE, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        lanes.Clear();
        const auto canticle = Made("Fixed", std::make_shared<FixedAnswerTask>(row.answer));
        const auto window = Open({canticle});
        ASSERT_TRUE(Brasswick::Input::InputManager::HasContext<Cindral::Dungeon::UI::InputContextUICanticle>());
        // The window before may close only now, as this one takes its place.
        const std::size_t closes = lanes.Of<Cindral::Dungeon::Timelines::StepUICanticleClose>().size();
        Choose(canticle);
        Frames(3);

        const auto messages = lanes.Of<Cindral::Dungeon::Timelines::StepUIErrorMessageMiddleShow>();
        if (row.term) {
            ASSERT_EQ(messages.size(), 1u);
            const auto* shown = messages.front().As<Cindral::Dungeon::Timelines::StepUIErrorMessageMiddleShow>();
            EXPECT_EQ(shown->GetText(), Translated(row.term));
            EXPECT_NE(shown->GetText(), row.term) << "a translated text";
            EXPECT_FLOAT_EQ(shown->GetDuration(), 1.3f);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(window->GetChosen() != nullptr, row.chosen);
        EXPECT_FALSE(window->IsClosed());
        EXPECT_EQ(lanes.Of<Cindral::Dungeon::Timelines::StepUICanticleClose>().size(), closes) << "the window stays open";
        if (!row.chosen) {
            EXPECT_EQ(BlackboxManager::GetCurrentTask(), window) << "still waiting for a card";
            Close();
        }
        ASSERT_TRUE(UntilDone());
    }
}

// What is tested: closing and choosing, and the window's hold on the battle while it is open.
// Actions: open the window on a canticle, close it; open it again, choose the canticle.
// Expected: while open the camera control is off, the picker context and the window's input are
// on, the objective's zone is marked and the window shows the list; closing calls the end with
// true, plays nothing and gives the camera and contexts back, the zone's marks taken down with the
// window; choosing calls it with false only after the 1.5 s pause, before the canticle plays.
TEST_F(CanticleBattleTest, ClosingPlaysNothingAndChoosingPlaysAfterThePause)
{
    const auto task = std::make_shared<FixedAnswerTask>(ERROR::NONE);
    const auto canticle = Made("Fixed", task);
    DungeonManager::canticles = {canticle};
    const auto goTo = GoToPositionObjective();

    const auto window = Open({canticle});
    EXPECT_EQ(goTo->Marks().outlines.size(), 1u) << "the objective marked while the window is open";
    EXPECT_FALSE(BlackboxManager::GetCameraTask()->IsActive());
    EXPECT_TRUE(PickerShown());
    EXPECT_TRUE(Brasswick::Input::InputManager::HasContext<Cindral::Dungeon::UI::InputContextUICanticle>());
    const auto shows = lanes.Of<Cindral::Dungeon::Timelines::StepUICanticleShow>();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_THAT(shows.front().As<Cindral::Dungeon::Timelines::StepUICanticleShow>()->GetCanticles(), ::testing::ElementsAre(canticle));
    EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepFmodEventPlayOneShot"}),
                ::testing::Contains("StepFmodEventPlayOneShot event:/UI/M_UI_apparition_Menu_Cantiques"));
    Close();
    ASSERT_TRUE(UntilDone());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends.front().closed);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(task->runs, 0);
    EXPECT_FALSE(DungeonManager::canticlesUsed.has_value() && !DungeonManager::canticlesUsed->empty());
    // The next main task takes the window's place and with it its hold.
    ASSERT_TRUE(RunToEnd(std::make_shared<NextMainTask>()));
    Frames(3);
    EXPECT_TRUE(BlackboxManager::GetCameraTask()->IsActive());
    EXPECT_FALSE(PickerShown());
    EXPECT_FALSE(lanes.Of<Cindral::Dungeon::Timelines::StepUICanticleClose>().empty());
    EXPECT_TRUE(goTo->Marks().Empty()) << "the window's marks went with it";

    ends.clear();
    Open({canticle});
    Choose(canticle);
    const int chosenAt = frames;
    ASSERT_TRUE(UntilDone());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends.front().closed);
    EXPECT_GE(ends.front().frame - chosenAt, 45) << "1.5 s at 30 frames a second";
    EXPECT_THAT(played, ::testing::ElementsAre("Fixed"));
    EXPECT_EQ(task->runs, 1);
    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_THAT(*DungeonManager::canticlesUsed, ::testing::ElementsAre(canticle));
    EXPECT_TRUE(BlackboxManager::GetCameraTask()->IsActive()) << "the prayer took the window's place";
    EXPECT_FALSE(PickerShown());
}

// What is tested: an empty offer opens no window.
// Actions: run the window with nothing to offer as the battle button does with every canticle
// used.
// Expected: refused by its use check: no window, no end call, the camera control left on.
TEST_F(CanticleBattleTest, WithEveryCanticleUsedTheWindowDoesNotOpen)
{
    auto window = std::make_shared<TaskCanticleChoose>(TaskCanticleChoose::Canticles{}, true);
    EXPECT_FALSE(window->CanExecute());
    const auto before = BlackboxManager::GetCurrentTask();
    Open({});
    EXPECT_TRUE(*done);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(BlackboxManager::GetCurrentTask(), before);
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Timelines::StepUICanticleShow>().empty());
    EXPECT_TRUE(BlackboxManager::GetCameraTask()->IsActive());
}

// What is tested: the prayer of a shipped canticle with buffs for both sides, played from the
// battle button, and its end with the battle.
// Actions: the mission holds two canticles; play the first with the use flag; then take it out of
// force as the battle's end does.
// Expected: raised once; in force in the battle record; the player's buffs on the side and its
// three units, the enemy's on the enemy side; the camera on the first unit; the prayer's sound
// 0.45 s later; the three units pray side by side on character lanes 0, 1 and 2, only Aldren with
// the praying animation, each with the effect after 1.1 s at its centre; counted used and the
// button down to one; the turn order redrawn last. Its end leaves no trace of it on either side.
TEST_F(CanticleBattleTest, ThePrayerBuffsBothSidesOnThreeLanesAndTheBattlesEndTakesItAway)
{
    const auto hushmere = Shipped("Canticle_Hushmere");
    const auto other = Shipped("Canticle_CiphrantHarvest");
    ASSERT_TRUE(hushmere && other);
    ASSERT_FALSE(hushmere->GetBuffs(FACTION::CINDRAL).empty());
    ASSERT_FALSE(hushmere->GetBuffs(FACTION::VEXIL).empty());
    ASSERT_EQ(hushmere->OnExecute, nullptr);
    DungeonManager::canticles = {hushmere, other};

    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskCanticleActivate>(hushmere, true), 900));

    EXPECT_THAT(played, ::testing::ElementsAre("Canticle_Hushmere"));
    EXPECT_THAT(BattleManager::battleData->canticles, ::testing::ElementsAre(hushmere));
    E::NodePlayer* side = DungeonManager::GetCindral();
    E::NodePlayer* enemy = DungeonManager::GetVexil();
    ASSERT_TRUE(side && enemy);
    const std::vector<E::INodeBuffable*> squad{static_cast<E::INodeBuffable*>(aldren), static_cast<E::INodeBuffable*>(drudge), static_cast<E::INodeBuffable*>(second)};
    for (const auto& buff : hushmere->GetBuffs(FACTION::CINDRAL)) {
        EXPECT_TRUE(Holds(side, buff)) << buff->name;
        for (E::INodeBuffable* unit : squad) EXPECT_TRUE(Holds(unit, buff)) << buff->name;
    }
    for (const auto& buff : hushmere->GetBuffs(FACTION::VEXIL)) EXPECT_TRUE(Holds(enemy, buff)) << buff->name;

    using Cindral::Dungeon::Blackbox::Timelines::TimelineConfig;
    const auto cameras = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>();
    ASSERT_FALSE(cameras.empty());
    const auto sounds = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShotDelayed>();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds.front().As<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShotDelayed>()->GetItem(),
              "event:/SFX/Character/M_sfx_PriereCantique_avant_Fight");
    std::set<E::INode*> prayed;
    std::set<int> prayingLanes;
    for (const auto& effect : Effects()) {
        const int index = static_cast<int>(effect.lane) - static_cast<int>(TimelineConfig::GetCharacterLayer(0));
        prayingLanes.insert(index);
        const auto lane = lanes.Lane(effect.lane);
        // On its lane: the commander's kneel, the 1.1 s wait, then the effect.
        std::vector<std::string> kinds;
        for (const auto& entry : lane) kinds.push_back(entry.kind);
        const glm::vec3 at = effect.As<Cindral::Dungeon::Blackbox::Steps::StepVFXPlay<Cindral::Dungeon::Effects::VFX>>()->GetOrigin();
        E::INode* unit = nullptr;
        for (E::INode* candidate : std::vector<E::INode*>{static_cast<E::INode*>(aldren), static_cast<E::INode*>(drudge), static_cast<E::INode*>(second)}) {
            if (glm::length(candidate->GetCenterPosition() - at) < 0.01f) unit = candidate;
        }
        ASSERT_NE(unit, nullptr) << "an effect at a unit's centre";
        prayed.insert(unit);
        if (unit == static_cast<E::INode*>(aldren)) {
            EXPECT_THAT(kinds, ::testing::ElementsAre("StepINodeAnimateState", "StepWait", "StepVFXPlay"));
            const auto* kneel = lane.front().As<Cindral::Dungeon::Timelines::StepINodeAnimateState>();
            ASSERT_NE(kneel, nullptr);
            EXPECT_EQ(kneel->GetTrigger(), E::NodeConfig::TRIGGER::Praying);
        } else {
            EXPECT_THAT(kinds, ::testing::ElementsAre("StepWait", "StepVFXPlay"));
        }
        EXPECT_FLOAT_EQ(lane[kinds.size() - 2].As<Cindral::Dungeon::Blackbox::Steps::StepWait>()->GetSeconds(), 1.1f);
    }
    EXPECT_EQ(prayingLanes, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(prayed.size(), 3u);
    const glm::vec3 looked = cameras.front().As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()->GetPosition();
    EXPECT_TRUE(std::any_of(prayed.begin(), prayed.end(), [&](E::INode* unit) { return glm::length(unit->GetCenterPosition() - looked) < 0.01f; }));

    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_THAT(*DungeonManager::canticlesUsed, ::testing::ElementsAre(hushmere));
    const auto counts = lanes.Of<Cindral::Dungeon::Timelines::StepUIBtnCanticleRefresh>();
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.front().As<Cindral::Dungeon::Timelines::StepUIBtnCanticleRefresh>()->GetItem(), 1);
    const auto texts = lanes.TextsOf(std::vector<std::string>{"StepUIBtnCanticleRefresh", "StepUITurnEntitiesRefresh", "StepVFXPlay"});
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "StepUITurnEntitiesRefresh");

    ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskCanticleDeactivate>(hushmere), 300));
    EXPECT_TRUE(BattleManager::battleData->canticles.empty());
    for (const auto& buff : hushmere->GetBuffs(FACTION::CINDRAL)) {
        EXPECT_FALSE(Holds(side, buff)) << buff->name;
        for (E::INodeBuffable* unit : squad) EXPECT_FALSE(Holds(unit, buff)) << buff->name;
    }
    for (const auto& buff : hushmere->GetBuffs(FACTION::VEXIL)) EXPECT_FALSE(Holds(enemy, buff)) << buff->name;
}

// What is tested: who prays when the canticle accepts no unit, and the skill's pick.
// Actions: play, without the use flag, a canticle of one side buff whose constraint accepts no
// unit: once with no praying commander, once naming Aldren as a skill does.
// Expected: the buff and the canticle's task apply either way and it stays unused; with no one
// to pray no camera move, no prayer sound, no effect; the named commander prays alone, on lane 0.
TEST_F(CanticleBattleTest, WithNoValidUnitOnlyTheNamedCommanderPraysAndTheBuffsStillHold)
{
    const auto buff = Shipped("Canticle_Hushmere")->GetBuffs(FACTION::CINDRAL).front();
    const struct {
        const char* what;
        E::NodeForgewright* commander;
        std::size_t effects;
    } rows[] = {
        {"no one", nullptr, 0},
        {"the skill's commander", aldren, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        lanes.Clear();
        const auto task = std::make_shared<FixedAnswerTask>(ERROR::NONE);
        const auto canticle = Made("Picky", task, Canticle::Constraints{std::make_shared<NoOne>()});
        canticle->cindralBuffs = {buff};
        auto prayer = std::make_shared<TaskCanticleActivate>(canticle, false);
        prayer->SetForgewright(row.commander);
        ASSERT_TRUE(lanes.Run(*app, prayer, 900));

        EXPECT_TRUE(Holds(DungeonManager::GetCindral(), buff));
        EXPECT_EQ(task->runs, 1);
        EXPECT_FALSE(DungeonManager::canticlesUsed.has_value() && !DungeonManager::canticlesUsed->empty());
        EXPECT_EQ(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>().size(), row.effects);
        EXPECT_EQ(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepFmodEventPlayOneShotDelayed>().size(), row.effects);
        const auto effects = Effects();
        ASSERT_EQ(effects.size(), row.effects);
        if (!effects.empty()) {
            EXPECT_EQ(effects.front().lane, Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::GetCharacterLayer(0));
        }
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<TaskCanticleDeactivate>(canticle), 300));
    }
}

// What is tested: the battle's set-up of the canticles, and the exploration's view of them.
// Actions: with three canticles, one used, initialise; then open the view on the two unused and
// close it.
// Expected: the button shows two; the view shows its own list in its order while the mission's
// list is reordered in place (the same canticles), and it waits for its close.
TEST_F(CanticleBattleTest, TheButtonCountsTheUnusedAndTheViewReordersTheMissionsList)
{
    const auto a = Shipped("Canticle_Hushmere");
    const auto b = Shipped("Canticle_CiphrantHarvest");
    const auto c = Shipped("Canticle_Yssalune");
    DungeonManager::canticles = {a, b, c};
    DungeonManager::canticlesUsed = DungeonManager::CanticleList{a};
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskCanticleInitialize>(), 60));
    const auto counts = lanes.Of<Cindral::Dungeon::Timelines::StepUIBtnCanticleRefresh>();
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts.front().As<Cindral::Dungeon::Timelines::StepUIBtnCanticleRefresh>()->GetItem(), 2);
    EXPECT_THAT(DungeonManager::canticles, ::testing::ElementsAre(a, b, c));

    lanes.Clear();
    const std::vector<std::shared_ptr<Canticle>> unused{b, c};
    auto view = std::make_shared<TaskExploCanticleView>(unused);
    done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(view, done));
    Frames(10);
    EXPECT_FALSE(*done) << "the view waits for its close";
    EXPECT_THAT(DungeonManager::canticles, ::testing::UnorderedElementsAre(a, b, c));
    EXPECT_THAT(DungeonManager::canticles, ::testing::Not(::testing::ElementsAre(a, b, c))) << "reordered in place";
    const auto shows = lanes.Of<Cindral::Dungeon::Timelines::StepUICanticleShow>();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows.front().As<Cindral::Dungeon::Timelines::StepUICanticleShow>()->GetCanticles(), unused);
    Close();
    ASSERT_TRUE(UntilDone(60));
    EXPECT_TRUE(view->IsClosed());
}

} // namespace
