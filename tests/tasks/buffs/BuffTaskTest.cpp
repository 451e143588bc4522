#include "actions/BuffActionFixture.h"

#include "data/AttributeModifierContainer.h"
#include "data/BuffAcid.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"
#include "support/QueuedRandom.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityTimelineBuff.h"
#include "tasks/battle/TaskBattleTurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/TaskBuffAggroAdd.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/buffs/TaskINodeBuffableUse.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BuffTaskTests {
namespace {

using namespace BuffActionTests;
using Brasswick::Engine::LogType;
using Buffs::Tasks::TaskINodeBuffableAdd;
using Buffs::Tasks::TaskINodeBuffableRemove;
using Buffs::Tasks::TaskINodeBuffableUse;
using Buffs::Tasks::TaskNodePlayerBuffAdd;
using Buffs::Tasks::TaskNodePlayerBuffRemove;

// A node that holds buffs but was never registered in the mission, or, told so, has no buff
// container to give.
class LooseHolder : public Entities::Node, public virtual Entities::INodeBuffable {
public:
    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Entities::Player> GetPlayer() const override { return nullptr; }
    Data::BuffContainer& GetBuffs() override { return buffs; }
    Data::BuffContainer* FindBuffs() override { return withoutContainer ? nullptr : &buffs; }

    bool withoutContainer = false;
    Data::AttributeModifierContainer attributes;
    Data::BuffContainer buffs;
};

// A main task that runs the given children one by one and notes, after each, whether it is still
// the task manager's main task.
class MainHost : public Blackbox::Tasks::Task {
public:
    explicit MainHost(std::vector<std::shared_ptr<Blackbox::Tasks::ITask>> children) : children(std::move(children)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        for (const auto& child : children) {
            co_yield Task::Execute(child);
            stayedMain.push_back(Blackbox::BlackboxManager::GetCurrentTask().get() == this);
        }
    }

    std::vector<bool> stayedMain;

private:
    std::vector<std::shared_ptr<Blackbox::Tasks::ITask>> children;
};

class BuffTaskTest : public BuffActionFixture {
protected:
    // Runs the add task to its end on the task manager; the task run.
    std::shared_ptr<TaskINodeBuffableAdd> Give(Entities::INodeBuffable* unit, std::shared_ptr<Buff> buff,
                                               bool disableTimeline = false)
    {
        auto task = std::make_shared<TaskINodeBuffableAdd>(unit, std::move(buff));
        if (disableTimeline) task->DisableTimelineBuff();
        EXPECT_TRUE(lanes.Run(*app, task));
        return task;
    }
    void TakeOff(Entities::INodeBuffable* unit, std::shared_ptr<Buff> buff, std::optional<int> instanceNumber = std::nullopt)
    {
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<TaskINodeBuffableRemove>(unit, std::move(buff), instanceNumber)));
    }
    void Use(Entities::INodeBuffable* unit, std::shared_ptr<Buff> buff)
    {
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<TaskINodeBuffableUse>(unit, std::move(buff))));
    }

    // The battle's turn order: the three fixed entries, the warrior's entry at 900 and the
    // drudge's at 500; the commander has none.
    Battle::TurnManager* Turns()
    {
        auto* turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        app->Tick();
        warriorEntry = std::make_shared<Battle::TurnEntityControllable>(warrior);
        warriorEntry->SetInitiative(900);
        drudgeEntry = std::make_shared<Battle::TurnEntityControllable>(drudge);
        drudgeEntry->SetInitiative(500);
        turns->SetTurnEntities(Battle::TurnManager::TurnEntities{turns->vexilActivity, turns->reinforcement, warriorEntry, drudgeEntry,
                                                                turns->endTurn});
        return turns;
    }
    static std::vector<std::shared_ptr<Battle::TurnEntityTimelineBuff>> Timed(Battle::TurnManager& turns)
    {
        std::vector<std::shared_ptr<Battle::TurnEntityTimelineBuff>> timed;
        for (const auto& entry : turns.GetTurnEntities()) {
            if (auto found = std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuff>(entry)) timed.push_back(found);
        }
        return timed;
    }
    static std::size_t IndexOf(Battle::TurnManager& turns, const std::shared_ptr<Battle::ITurnEntity>& entry)
    {
        const auto& list = turns.GetTurnEntities();
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), entry) - list.begin());
    }

    std::shared_ptr<Battle::TurnEntityControllable> warriorEntry;
    std::shared_ptr<Battle::TurnEntityControllable> drudgeEntry;
};

// What is tested: buffs given to a side.
// Actions: give the player's side a traced burn with a chance set, then take it off.
// Expected: the side holds a copy, no draw is made, no add effect runs and the task's generated
// buff stays null; the removal takes the copy and runs the remove effect with the side and the
// buff given to the removal.
TEST_F(BuffTaskTest, ASideOnlyStoresItsCopyAndItsRemovalRunsTheRemoveEffect)
{
    Entities::NodePlayer* side = Side(cindral);
    ASSERT_NE(side, nullptr);
    auto burn = Made<TracedBurn>(2);
    burn->hasAddPercent = true;
    burn->percentAdd = 0;
    QueuedRandom noDraw;
    const auto task = Give(side, burn);
    EXPECT_EQ(task->GetGeneratedBuff(), nullptr);
    EXPECT_EQ(Held(*side), (std::vector<std::string>{"TracedBurn"}));
    EXPECT_TRUE(TracedRuns().empty());

    TakeOff(side, burn);
    EXPECT_TRUE(Held(*side).empty());
    ASSERT_EQ(TracedRuns().size(), 1u);
    EXPECT_EQ(TracedRuns()[0].moment, "remove");
    EXPECT_EQ(TracedRuns()[0].node, side);
    EXPECT_EQ(TracedRuns()[0].buff, burn);
}

// What is tested: the refusals before anything changes: an entity no longer in play, a failing
// target rule and the chance roll.
// Actions: give an unregistered node a burn, the enemy warrior the player troops' fervour, and
// the drudge a lucky break with the chance and draw of each row.
// Expected: the first two hold nothing and draw nothing; the chance draws once in [0, 100) and
// the buff goes on only when the draw is below the percentage; without a chance nothing is drawn.
TEST_F(BuffTaskTest, UnavailableEntitiesFailedTargetsAndLostChancesGetNothing)
{
    auto* loose = scene->CreateGameObject("Loose")->AddComponent<LooseHolder>();
    {
        QueuedRandom noDraw;
        Give(loose, Made<TracedBurn>(2));
        Give(warrior, Template("Buff_Fervour"));
    }
    EXPECT_TRUE(Held(*loose).empty());
    EXPECT_TRUE(Held(*warrior).empty());
    EXPECT_TRUE(TracedRuns().empty());

    const struct {
        bool hasAddPercent;
        int percentAdd;
        std::optional<int> draw;
        bool added;
    } rows[] = {
        {true, 0, 0, false}, {true, 100, 99, true}, {true, 50, 49, true}, {true, 50, 50, false}, {false, 0, std::nullopt, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("chance " + std::to_string(row.percentAdd) + (row.hasAddPercent ? "" : " unset"));
        auto lucky = Template("Buff_LuckyBreak")->Clone();
        lucky->hasAddPercent = row.hasAddPercent;
        lucky->percentAdd = row.percentAdd;
        const std::size_t before = drudge->GetBuffs().GetList().size();
        {
            QueuedRandom draws;
            if (row.draw) draws.Push(100, *row.draw);
            const auto task = Give(drudge, lucky);
            EXPECT_EQ(task->GetGeneratedBuff() != nullptr, row.added);
        }
        EXPECT_EQ(drudge->GetBuffs().GetList().size(), before + (row.added ? 1 : 0));
    }
}

// What is tested: the singleton replacement and the condition after it.
// Actions: the drudge holds a traced burn and then an ember burn; give it a wary burn that
// accepts, then again after the same two, one that refuses.
// Expected: both held burns go newest first, the traced one with its remove effect given that
// held copy; the accepting burn is then held alone with its add effect; the refusing one leaves
// the drudge holding nothing and runs no add effect.
TEST_F(BuffTaskTest, ASingletonTakesOffItsKindNewestFirstAndAFailedConditionStillLeavesThemGone)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "condition holds" : "condition fails");
        TracedRuns().clear();
        StandInCalls::Clear();
        const auto traced = drudge->GetBuffs().Add(Made<TracedBurn>(2));
        const auto embers = drudge->GetBuffs().Add(Template("BuffBurn_Embers"));
        ASSERT_EQ(Held(*drudge), (std::vector<std::string>{"TracedBurn", "BuffBurn_Embers"}));
        auto wary = Made<WaryBurn>(2);
        wary->accept = accept;
        const auto task = Give(drudge, wary);
        ASSERT_GE(TracedRuns().size(), 1u);
        EXPECT_EQ(TracedRuns()[0].moment, "remove");
        EXPECT_EQ(TracedRuns()[0].buff, traced);
        EXPECT_TRUE(TracedRuns()[0].held.empty()) << "the newer ember burn went first";
        if (accept) {
            EXPECT_EQ(Held(*drudge), (std::vector<std::string>{"WaryBurn"}));
            ASSERT_EQ(TracedRuns().size(), 2u);
            EXPECT_EQ(TracedRuns()[1].moment, "add");
            EXPECT_EQ(TracedRuns()[1].buff, wary) << "the add effect reads the buff given, not the held copy";
            EXPECT_EQ(TracedRuns()[1].node, drudge);
            drudge->GetBuffs().Remove(task->GetGeneratedBuff());
        } else {
            EXPECT_TRUE(Held(*drudge).empty());
            EXPECT_EQ(task->GetGeneratedBuff(), nullptr);
            EXPECT_EQ(TracedRuns().size(), 1u);
        }
    }
}

// What is tested: the add effect of a buff the cleanse passive refuses.
// Actions: the drudge holds the cleanse passive; give it a 1-turn traced burn.
// Expected: nothing is held and no icon is shown, yet the add effect runs with the drudge and the
// buff given.
TEST_F(BuffTaskTest, ABuffTheCleanseRefusesStillRunsItsAddEffect)
{
    drudge->GetBuffs().Add(Template("BuffCleansePassive_Purifier"));
    const auto burn = Made<TracedBurn>(1);
    const auto task = Give(drudge, burn);
    EXPECT_EQ(task->GetGeneratedBuff(), nullptr);
    EXPECT_EQ(Held(*drudge), (std::vector<std::string>{"BuffCleansePassive_Purifier"}));
    EXPECT_TRUE(Icons().empty());
    ASSERT_EQ(TracedRuns().size(), 1u);
    EXPECT_EQ(TracedRuns()[0].moment, "add");
    EXPECT_EQ(TracedRuns()[0].node, drudge);
    EXPECT_EQ(TracedRuns()[0].buff, burn);
}

// What is tested: the turn entry of a buff that lasts passes of the turn order.
// Actions: give the foresight to the drudge (its entry in place, then delayed, then with the turn
// entry disabled), to the commander (no entry) and to the drudge with no turn manager.
// Expected: in place: one hidden entry for the drudge and its held copy, just before the drudge's
// entry, with its initiative and the given buff's 2 rounds, and one turn-order refresh on the
// default lane; delayed: just before the end of the turn with that entry's initiative + 1; in
// the other cases the buff is held and no entry is made.
TEST_F(BuffTaskTest, ATimelineBuffGetsItsOwnTurnEntryBeforeTheUnitsOrBeforeTheTurnEnd)
{
    const auto foresight = Template("Buff_Foresight");
    ASSERT_EQ(foresight->decreaseBehaviour, Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);
    Battle::TurnManager* turns = Turns();
    ASSERT_EQ(Battle::BattleManager::turnManager, turns);

    const auto inPlace = Give(drudge, foresight);
    ASSERT_NE(inPlace->GetGeneratedBuff(), nullptr);
    auto timed = Timed(*turns);
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_EQ(IndexOf(*turns, timed[0]) + 1, IndexOf(*turns, drudgeEntry));
    EXPECT_EQ(timed[0]->GetInitiative(INT_MAX), 500);
    EXPECT_EQ(timed[0]->nbRound, foresight->nbTurn);
    EXPECT_EQ(timed[0]->GetBuff(), inPlace->GetGeneratedBuff());
    EXPECT_EQ(timed[0]->NodeBuffable(), drudge);
    EXPECT_FALSE(timed[0]->DisplayInTimeline());
    const auto refreshes = lanes.Of<Timelines::StepUITurnEntitiesRefresh>();
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].lane, LAYER::DEFAULT);
    turns->RemoveTurnEntity(timed[0]);

    drudgeEntry->IsDelayed(true);
    Give(drudge, foresight);
    timed = Timed(*turns);
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_EQ(IndexOf(*turns, timed[0]) + 1, IndexOf(*turns, turns->GetTurnEntityEndTurn()));
    EXPECT_EQ(timed[0]->GetInitiative(INT_MAX), Battle::TurnEntityEndTurn::INITIATIVE + 1);
    turns->RemoveTurnEntity(timed[0]);
    drudgeEntry->IsDelayed(false);

    const std::size_t entries = turns->GetTurnEntities().size();
    EXPECT_NE(Give(drudge, foresight, true)->GetGeneratedBuff(), nullptr);
    EXPECT_NE(Give(commander, foresight)->GetGeneratedBuff(), nullptr);
    Battle::BattleManager::turnManager = nullptr;
    EXPECT_NE(Give(drudge, foresight)->GetGeneratedBuff(), nullptr);
    Battle::BattleManager::turnManager = turns;
    EXPECT_EQ(turns->GetTurnEntities().size(), entries);
}

// What is tested: the one turn entry of a side-wide buff that lasts passes of the turn order.
// Actions: with the warrior's entry acting, give the player's side the timed watchfire; then
// with that entry delayed; then with none acting; then count the first entry's passes.
// Expected: one hidden entry of the player's faction with the buff's 3 rounds, just before the
// acting entry and at its initiative, then just before the end of the turn at its initiative
// + 1, and none without an acting entry; its end task, none before the second pass, is the
// side's expiry of that entry (which counts the rounds itself).
TEST_F(BuffTaskTest, ATimedSideBuffGetsOneEntryInFrontOfTheActingOne)
{
    Entities::NodePlayer* side = Side(cindral);
    ASSERT_NE(side, nullptr);
    const auto watchfire = Template<Data::BuffPlayer>("BuffPlayerOnly_Watchfire");
    ASSERT_NE(watchfire, nullptr);
    ASSERT_EQ(watchfire->decreaseBehaviour, Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);
    Battle::TurnManager* turns = Turns();
    const auto sideTimed = [&] {
        std::vector<std::shared_ptr<Battle::TurnEntityTimelineBuffPlayer>> found;
        for (const auto& entry : turns->GetTurnEntities()) {
            if (auto timed = std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuffPlayer>(entry)) found.push_back(timed);
        }
        return found;
    };
    const auto give = [&] {
        auto task = std::make_shared<TaskNodePlayerBuffAdd>(side, watchfire);
        EXPECT_TRUE(lanes.Run(*app, task));
        return task;
    };

    turns->SetTurnEntity(warriorEntry);
    EXPECT_TRUE(give()->isTimelineBuff);
    auto timed = sideTimed();
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_EQ(IndexOf(*turns, timed[0]) + 1, IndexOf(*turns, warriorEntry));
    EXPECT_EQ(timed[0]->GetInitiative(INT_MAX), 900);
    EXPECT_EQ(timed[0]->faction, Entities::Faction::TYPE::CINDRAL);
    EXPECT_EQ(timed[0]->nbRound, 3);
    EXPECT_EQ(timed[0]->GetBuff(), watchfire);
    EXPECT_FALSE(timed[0]->DisplayInTimeline());
    EXPECT_EQ(lanes.Of<Timelines::StepUITurnEntitiesRefresh>().size(), 1u);
    const auto first = timed[0];
    turns->RemoveTurnEntity(first);

    warriorEntry->IsDelayed(true);
    give();
    timed = sideTimed();
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_EQ(IndexOf(*turns, timed[0]) + 1, IndexOf(*turns, turns->GetTurnEntityEndTurn()));
    EXPECT_EQ(timed[0]->GetInitiative(INT_MAX), Battle::TurnEntityEndTurn::INITIATIVE + 1);
    turns->RemoveTurnEntity(timed[0]);

    turns->SetTurnEntity(nullptr);
    EXPECT_TRUE(give()->isTimelineBuff);
    EXPECT_TRUE(sideTimed().empty());

    first->nbExecuted = 1;
    EXPECT_EQ(first->GetTaskEnd(), nullptr);
    for (const int passes : {2, 3}) {
        first->nbExecuted = passes;
        const auto end = std::dynamic_pointer_cast<Battle::Tasks::TaskBattleTurnEntityTimelineBuffPlayer>(first->GetTaskEnd());
        ASSERT_NE(end, nullptr) << passes;
        EXPECT_EQ(end->GetTurnEntity(), first.get()) << passes;
    }
}

// What is tested: removals of buffs not held, and spending charges.
// Actions: take off a traced burn the drudge does not hold, then one it holds under another
// number; spend the charge of one of two one-charge copies, then a copy without charges.
// Expected: the removals change nothing and run no effect; the last charge takes off that copy
// only; a copy without charges is left as it is.
TEST_F(BuffTaskTest, RemovalsOfBuffsNotHeldDoNothingAndTheLastChargeTakesOffItsCopyOnly)
{
    TakeOff(drudge, Made<TracedBurn>(2));
    const auto held = drudge->GetBuffs().Add(Made<TracedBurn>(2));
    TakeOff(drudge, held, held->instanceNumber + 7);
    EXPECT_EQ(Held(*drudge), (std::vector<std::string>{"TracedBurn"}));
    EXPECT_TRUE(TracedRuns().empty());
    EXPECT_TRUE(Icons().empty());
    drudge->GetBuffs().Remove(held);

    auto charge = Template("Buff_LuckyBreak")->Clone();
    charge->nbUse = 1;
    const auto first = drudge->GetBuffs().Add(charge);
    const auto second = drudge->GetBuffs().Add(charge);
    Use(drudge, first);
    EXPECT_EQ(first->nbUse, 0);
    EXPECT_EQ(drudge->GetBuffs().GetList(), (Data::BuffContainer::Buffs{second}));
    second->nbUse = 0;
    Use(drudge, second);
    EXPECT_EQ(second->nbUse, 0);
    EXPECT_EQ(drudge->GetBuffs().GetList(), (Data::BuffContainer::Buffs{second}));
}

// What is tested: what the buff tasks do with a missing buff or an entity without container.
// Actions: the add, remove and use tasks with a null buff on the drudge, then with a burn on a
// node that has no buff container.
// Expected: nothing changes, one warning per task run, nothing is thrown.
TEST_F(BuffTaskTest, ANullBuffOrAnEntityWithoutContainerDoesNothingWithAWarning)
{
    auto* bare = scene->CreateGameObject("Bare")->AddComponent<LooseHolder>();
    bare->withoutContainer = true;
    const struct {
        const char* what;
        Entities::INodeBuffable* unit;
        std::shared_ptr<Buff> buff;
    } rows[] = {{"null buff", drudge, nullptr}, {"no container", bare, Made<TracedBurn>(2)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LogCapture log;
        Give(row.unit, row.buff);
        TakeOff(row.unit, row.buff);
        Use(row.unit, row.buff);
        for (const char* task : {"TaskINodeBuffableAdd", "TaskINodeBuffableRemove", "TaskINodeBuffableUse"}) {
            EXPECT_EQ(log.Count(LogType::Warning, {task}), 1) << task;
        }
    }
    EXPECT_TRUE(Held(*drudge).empty());
    EXPECT_TRUE(TracedRuns().empty());
}

// What is tested: the effect task base bound to a buff kind.
// Actions: give a burn-bound task an ember burn, a traced burn (a burn kind), an acid and null.
// Expected: the two burns are kept, the acid and null are stored as null.
TEST_F(BuffTaskTest, AnEffectTaskKeepsOnlyBuffsOfItsKind)
{
    const struct {
        const char* what;
        std::shared_ptr<Buff> given;
        bool kept;
    } rows[] = {{"ember burn", Template("BuffBurn_Embers"), true},
                {"traced burn", Made<TracedBurn>(2), true},
                {"acid", Template("BuffAcid_Corrosion"), false},
                {"none", nullptr, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Buffs::Tasks::TaskBuff<Data::BuffBurn> task;
        task.SetNodeBuffable(drudge).SetBuff(row.given);
        EXPECT_EQ(task.GetNodeBuffable(), drudge);
        EXPECT_EQ(task.GetBuff(), row.kept ? row.given : nullptr);
        EXPECT_EQ(task.GetTypedBuff().get(), row.kept ? dynamic_cast<Data::BuffBurn*>(row.given.get()) : nullptr);
    }
}

// What is tested: the buff tasks and effect tasks run from a main task.
// Actions: a main task runs an add, a use, a remove and an effect task, one after another.
// Expected: after each it is still the main task: none of them stops it.
TEST_F(BuffTaskTest, BuffTasksAndEffectTasksRunBesideTheMainTaskWithoutStoppingIt)
{
    auto charge = Template("Buff_LuckyBreak")->Clone();
    charge->nbUse = 2;
    const auto held = drudge->GetBuffs().Add(charge);
    auto effect = std::make_shared<Buffs::Tasks::TaskBuffAggroAdd>();
    effect->SetNodeBuffable(drudge).SetBuff(Template("BuffAggro_Provoke"));
    auto host = std::make_shared<MainHost>(std::vector<std::shared_ptr<Blackbox::Tasks::ITask>>{
        std::make_shared<TaskINodeBuffableAdd>(drudge, Template("Buff_Fervour")),
        std::make_shared<TaskINodeBuffableUse>(drudge, held),
        std::make_shared<TaskINodeBuffableRemove>(drudge, held, held->instanceNumber),
        std::make_shared<TaskTracedBurn>("add"),
        effect,
    });
    ASSERT_TRUE(lanes.Run(*app, host));
    EXPECT_EQ(host->stayedMain, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(Held(*drudge), (std::vector<std::string>{"Buff_Fervour"}));
}

} // namespace
} // namespace BuffTaskTests
