#include "actions/BuffActionFixture.h"

#include "data/AttributeModifierContainer.h"
#include "data/BuffAcid.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerOnly.h"
#include "grid/TargetSearchConstraint.h"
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
#include "tasks/buffs/TaskBuffBurnEndTurn.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/buffs/TaskINodeBuffableUse.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/buffs/TaskNodePlayerBuffApply.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "helpers/NodeName.h"
#include "helpers/SearchINodeBuffableFactory.h"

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
using Buffs::Tasks::TaskNodePlayerBuffApply;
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

// A side buff whose add and remove effects write down their node and buff, as the traced burn's.
class TracedSideBuff : public Data::BuffClass<TracedSideBuff, Data::BuffPlayer>,
                       public virtual Data::IBuffTriggerAdd,
                       public virtual Data::IBuffTriggerRemove {
protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskAdd() override;
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

class TaskTracedSideBuff : public Buffs::Tasks::TaskBuff<TracedSideBuff> {
public:
    explicit TaskTracedSideBuff(std::string moment) : moment(std::move(moment)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        TracedRuns().push_back({moment, GetNodeBuffable(), GetBuff(), {}});
        co_return;
    }

private:
    std::string moment;
};

std::shared_ptr<Buffs::Tasks::ITaskBuff> TracedSideBuff::NewTaskAdd() { return std::make_shared<TaskTracedSideBuff>("add"); }
std::shared_ptr<Buffs::Tasks::ITaskBuff> TracedSideBuff::NewTaskRemove()
{
    return std::make_shared<TaskTracedSideBuff>("remove");
}

// A target rule that accepts only the nodes it lists.
class OnlyThese : public Grids::TargetSearchConstraint {
public:
    explicit OnlyThese(std::vector<Entities::INode*> accepted) : accepted(std::move(accepted)) {}
    bool IsValid(Entities::INode* node) const override
    {
        return std::find(accepted.begin(), accepted.end(), node) != accepted.end();
    }

private:
    std::vector<Entities::INode*> accepted;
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
        // The burn's own effect task is bound to the burn kind.
        Buffs::Tasks::TaskBuffBurnEndTurn task;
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


// The side buff tests: the player's side, a traced side buff with its own GUID, and the side
// tasks run to their end.
class SideBuffTaskTest : public BuffTaskTest {
protected:
    void SetUp() override
    {
        BuffTaskTest::SetUp();
        if (HasFatalFailure()) return;
        side = Side(cindral);
        ASSERT_NE(side, nullptr);
        enemySide = Side(vexil);
        ASSERT_NE(enemySide, nullptr);
    }

    std::shared_ptr<TracedSideBuff> Traced()
    {
        auto buff = Made<TracedSideBuff>(-1);
        buff->decreaseBehaviour = Buff::DECREASE_BEHAVIOUR::ALL_TURN;
        return buff;
    }
    void Spread(Entities::NodePlayer* to, std::shared_ptr<Data::BuffPlayer> buff, TaskNodePlayerBuffAdd::Constraints constraints = {})
    {
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<TaskNodePlayerBuffAdd>(to, std::move(buff), std::move(constraints))));
    }
    void Withdraw(Entities::NodePlayer* from, std::shared_ptr<Data::BuffPlayer> buff)
    {
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<TaskNodePlayerBuffRemove>(from, std::move(buff))));
    }
    // How many copies equal to `buff` the entity holds.
    static int Copies(Entities::INodeBuffable& holder, const std::shared_ptr<Buff>& buff)
    {
        int count = 0;
        for (const auto& held : holder.GetBuffs().GetList()) count += held && held->Equals(*buff) ? 1 : 0;
        return count;
    }
    // The nodes the traced effects of that moment ran for, in order.
    static std::vector<Entities::INodeBuffable*> RanFor(const std::string& moment)
    {
        std::vector<Entities::INodeBuffable*> nodes;
        for (const auto& run : TracedRuns()) {
            if (run.moment == moment) nodes.push_back(run.node);
        }
        return nodes;
    }
    // The player's active units as the side's query yields them, the side left out.
    std::vector<Entities::INodeBuffable*> ActiveUnits() const
    {
        std::vector<Entities::INodeBuffable*> units;
        for (auto* unit : Cindral::Config::SearchINodeBuffableFactory::GetAllActive(side)) {
            if (unit != side) units.push_back(unit);
        }
        return units;
    }

    Entities::NodePlayer* side = nullptr;
    Entities::NodePlayer* enemySide = nullptr;
};

// What is tested: who gets a copy when a side is given a buff.
// Actions: give the player's side a traced side buff without constraints, with one that accepts
// the drudge only, with two of which only the drudge passes both, with the drudge inactive, and
// with a chance of 0; then give it the side-only watchfire.
// Expected: the side always keeps one copy and runs no effect of its own; the units that pass
// every constraint get one copy each, with their add effect, in the order of the side's active
// buffables; the inactive drudge and the enemy warrior get none; the chance leaves every unit
// without one; the watchfire stays on the side alone.
TEST_F(SideBuffTaskTest, ASideBuffReachesTheActiveUnitsThatPassEveryConstraint)
{
    const std::vector<Entities::INodeBuffable*> both = ActiveUnits();
    ASSERT_EQ(both.size(), 2u);
    const struct {
        const char* what;
        std::vector<std::vector<Entities::INode*>> constraints;
        bool drudgeInactive;
        bool noChance;
        std::vector<Entities::INodeBuffable*> expected;
    } rows[] = {
        {"no constraints", {}, false, false, both},
        {"the drudge only", {{drudge}}, false, false, {drudge}},
        {"every constraint must pass", {{drudge, commander}, {drudge, warrior}}, false, false, {drudge}},
        {"an inactive unit", {}, true, false, {commander}},
        {"a chance of 0", {}, false, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TracedRuns().clear();
        drudge->SetActive(!row.drudgeInactive);
        auto buff = Traced();
        if (row.noChance) {
            buff->hasAddPercent = true;
            buff->percentAdd = 0;
        }
        TaskNodePlayerBuffAdd::Constraints constraints;
        for (const auto& accepted : row.constraints) constraints.push_back(std::make_shared<OnlyThese>(accepted));
        {
            QueuedRandom draws;
            if (row.noChance) {
                for (std::size_t unit = 0; unit < both.size(); ++unit) draws.Push(100, 0);
            }
            Spread(side, buff, constraints);
        }
        EXPECT_EQ(Copies(*side, buff), 1);
        EXPECT_EQ(Copies(*warrior, buff), 0);
        EXPECT_EQ(Copies(*enemySide, buff), 0);
        for (auto* unit : both) {
            const bool expected = std::find(row.expected.begin(), row.expected.end(), unit) != row.expected.end();
            EXPECT_EQ(Copies(*unit, buff), expected ? 1 : 0) << Cindral::Config::NodeName::Of(unit);
        }
        EXPECT_EQ(RanFor("add"), row.expected);
    }
    drudge->SetActive(true);

    const auto watchfire = Asset<Data::BuffPlayerOnly>("BuffPlayerOnly", "BuffPlayerOnly_Watchfire");
    ASSERT_NE(watchfire, nullptr);
    Spread(side, watchfire);
    EXPECT_EQ(Copies(*side, watchfire), 1);
    for (auto* unit : both) EXPECT_EQ(Copies(*unit, watchfire), 0);
}

// What is tested: the turn entries of a timed side buff that reaches units.
// Actions: with the warrior's entry acting, give the player's side a traced side buff counting
// two passes of the turn order.
// Expected: one entry for the side; the drudge, which has an entry of its own, holds its copy
// and gets no entry for it.
TEST_F(SideBuffTaskTest, ATimedSideBuffsUnitCopiesGetNoEntryOfTheirOwn)
{
    Battle::TurnManager* turns = Turns();
    turns->SetTurnEntity(warriorEntry);
    auto timed = Traced();
    timed->nbTurn = 2;
    timed->decreaseBehaviour = Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN;
    Spread(side, timed);
    EXPECT_EQ(Copies(*drudge, timed), 1);
    EXPECT_TRUE(Timed(*turns).empty());
    int sideEntries = 0;
    for (const auto& entry : turns->GetTurnEntities()) {
        sideEntries += std::dynamic_pointer_cast<Battle::TurnEntityTimelineBuffPlayer>(entry) ? 1 : 0;
    }
    EXPECT_EQ(sideEntries, 1);
}

// What is tested: giving one unit the side's buffs.
// Actions: the player's side holds a traced side buff and then the watchfire; apply both to a
// missing node and to the enemy warrior, apply all of them to the drudge, and one of them to
// the commander. The enemy side holds the fervour, which only the player's troops may take,
// and a traced buff; apply all of them to the warrior.
// Expected: the missing node and the enemy warrior get nothing; the drudge gets both, newest
// first, the side-only one too; the commander only the one given; the warrior only the traced
// buff, the fervour's own target rule still holding.
TEST_F(SideBuffTaskTest, ApplyingGivesOneOrAllOfTheSidesBuffsNewestFirst)
{
    auto traced = Traced();
    const auto watchfire = Asset<Data::BuffPlayerOnly>("BuffPlayerOnly", "BuffPlayerOnly_Watchfire");
    ASSERT_NE(watchfire, nullptr);
    side->GetBuffs().Add(traced);
    side->GetBuffs().Add(watchfire);
    const auto apply = [&](Entities::NodePlayer* from, std::shared_ptr<Buff> buff, Entities::Node* node) {
        auto task = buff ? std::make_shared<TaskNodePlayerBuffApply>(from, std::move(buff), node)
                         : std::make_shared<TaskNodePlayerBuffApply>(from, node);
        EXPECT_TRUE(lanes.Run(*app, task));
    };

    apply(side, nullptr, nullptr);
    apply(side, nullptr, warrior->Get());
    EXPECT_TRUE(Held(*warrior).empty());
    EXPECT_TRUE(TracedRuns().empty());

    apply(side, nullptr, drudge->Get());
    EXPECT_EQ(Held(*drudge), (std::vector<std::string>{"BuffPlayerOnly_Watchfire", "TracedSideBuff"}));
    apply(side, traced, commander->Get());
    EXPECT_EQ(Held(*commander), (std::vector<std::string>{"TracedSideBuff"}));

    const auto fervour = Template("Buff_Fervour");
    auto enemyTraced = Traced();
    enemySide->GetBuffs().Add(fervour);
    enemySide->GetBuffs().Add(enemyTraced);
    apply(enemySide, nullptr, warrior->Get());
    EXPECT_EQ(Held(*warrior), (std::vector<std::string>{"TracedSideBuff"}));
}

// What is tested: taking a buff off a side.
// Actions: the drudge holds a copy of a traced buff the side does not hold; remove it from the
// side. Then spread a second traced buff, give the drudge a second copy of it and remove it
// from the side.
// Expected: the first removal changes nothing and runs no effect; the second takes the side's
// copy with one remove effect for the side, then one copy from each unit with its remove
// effect, the drudge keeping its second copy.
TEST_F(SideBuffTaskTest, RemovingASideBuffTakesTheSidesCopyAndOneCopyFromEachActiveUnit)
{
    auto notHeld = Traced();
    drudge->GetBuffs().Add(notHeld);
    Withdraw(side, notHeld);
    EXPECT_EQ(Copies(*drudge, notHeld), 1);
    EXPECT_TRUE(TracedRuns().empty());

    auto buff = Traced();
    Spread(side, buff);
    drudge->GetBuffs().Add(buff);
    ASSERT_EQ(Copies(*drudge, buff), 2);
    TracedRuns().clear();
    Withdraw(side, buff);
    EXPECT_EQ(Copies(*side, buff), 0);
    EXPECT_EQ(Copies(*commander, buff), 0);
    EXPECT_EQ(Copies(*drudge, buff), 1);
    std::vector<Entities::INodeBuffable*> expected{side};
    for (auto* unit : ActiveUnits()) expected.push_back(unit);
    EXPECT_EQ(RanFor("remove"), expected);
}

// What is tested: the side tasks given no side or no buff.
// Actions: add and remove with a null side, then with a null buff.
// Expected: nothing changes; one warning per task run; nothing is thrown.
TEST_F(SideBuffTaskTest, ANullSideOrBuffIsSkippedWithOneWarning)
{
    const struct {
        const char* what;
        Entities::NodePlayer* side;
        std::shared_ptr<Data::BuffPlayer> buff;
    } rows[] = {{"no side", nullptr, Traced()}, {"no buff", side, nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LogCapture log;
        Spread(row.side, row.buff);
        Withdraw(row.side, row.buff);
        EXPECT_EQ(log.Count(LogType::Warning, {"TaskINodeBuffableAdd"}), 1);
        EXPECT_EQ(log.Count(LogType::Warning, {"TaskNodePlayerBuffRemove"}), 1);
        EXPECT_EQ(log.Count(LogType::Warning), 2);
    }
    EXPECT_TRUE(Held(*side).empty());
    EXPECT_TRUE(TracedRuns().empty());
}

} // namespace
} // namespace BuffTaskTests
