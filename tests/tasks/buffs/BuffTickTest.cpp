#include "actions/BuffActionFixture.h"

#include "data/BuffPlayer.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/IBuffTriggerBeginTurnDead.h"
#include "data/IBuffTriggerBeginTurnNotDead.h"
#include "data/IBuffTriggerEndFullTurnNotDead.h"
#include "data/IBuffTriggerEndTurnNotDead.h"
#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "support/LogCapture.h"
#include "tasks/buffs/TaskBuffPlayerIncreaseCognition.h"
#include "tasks/buffs/TaskINodeBuffableBeginTurn.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/buffs/TaskINodeBuffableEndBaseAttack.h"
#include "tasks/buffs/TaskINodeBuffableEndFullTurn.h"
#include "tasks/buffs/TaskINodeBuffableEndTurn.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BuffTickTests {
namespace {

using namespace BuffActionTests;
using RULE = Data::Buff::DECREASE_BEHAVIOUR;
using LIFE = Entities::EntityLife::TYPE;

// One run of a moment buff's task: the moment, the buff's mark and the task manager's main task
// while it ran.
struct MomentRun {
    std::string moment;
    std::string mark;
    const Blackbox::Tasks::ITask* mainTask = nullptr;
};

std::vector<MomentRun>& MomentRuns()
{
    static std::vector<MomentRun> runs;
    return runs;
}

// What a moment buff's task does to its holder besides writing down its run.
enum class ACT { NOTHING, KILL, REVIVE };

// The base of the tick tests' buff kinds: a mark, what its task does, and a task that writes
// down its run (also its removal).
class MomentBuffBase : public virtual Data::IBuffTriggerRemove {
public:
    std::string mark;
    ACT act = ACT::NOTHING;

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskRemove() override;
};

// A clone of the buff keeping its mark and what it does.
template <class T>
std::shared_ptr<Buff> Marked(const T& buff)
{
    auto copy = std::static_pointer_cast<T>(buff.Data::Buff::Clone());
    copy->mark = buff.mark;
    copy->act = buff.act;
    return copy;
}

template <class T>
class TaskMoment : public Buffs::Tasks::TaskBuff<T> {
public:
    explicit TaskMoment(std::string moment) : moment(std::move(moment)) {}

    using Buffs::Tasks::TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        const auto buff = this->GetTypedBuff();
        MomentRuns().push_back({moment, buff ? buff->mark : "(none)", Blackbox::BlackboxManager::GetCurrentTask().get()});
        auto* unit = dynamic_cast<Entities::INodeDestroyable*>(this->GetNodeBuffable());
        if (buff && unit && buff->act != ACT::NOTHING) unit->GetLife()->Set(LIFE::HEALTH, buff->act == ACT::KILL ? 0 : 1);
        co_return;
    }

private:
    std::string moment;
};

// Answers the begin of its holder's turn while the holder is dead.
class DeadMomentBuff : public Data::BuffClass<DeadMomentBuff>, public MomentBuffBase, public virtual Data::IBuffTriggerBeginTurnDead {
public:
    std::shared_ptr<Buff> Clone() const override { return Marked<DeadMomentBuff>(*this); }

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnDead() override
    {
        return std::make_shared<TaskMoment<DeadMomentBuff>>("begin dead");
    }
};

// Answers the begin and end of its holder's turn and the end of a full turn while it lives.
class LivingMomentBuff : public Data::BuffClass<LivingMomentBuff>,
                         public MomentBuffBase,
                         public virtual Data::IBuffTriggerBeginTurnNotDead,
                         public virtual Data::IBuffTriggerEndTurnNotDead,
                         public virtual Data::IBuffTriggerEndFullTurnNotDead {
public:
    std::shared_ptr<Buff> Clone() const override { return Marked<LivingMomentBuff>(*this); }

protected:
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskBeginTurnNotDead() override
    {
        return std::make_shared<TaskMoment<LivingMomentBuff>>("begin");
    }
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndTurnNotDead() override
    {
        return std::make_shared<TaskMoment<LivingMomentBuff>>("end");
    }
    std::shared_ptr<Buffs::Tasks::ITaskBuff> NewTaskEndFullTurnNotDead() override
    {
        return std::make_shared<TaskMoment<LivingMomentBuff>>("full turn end");
    }
};

// Only counted down: its removal is written down.
class CountedBuff : public Data::BuffClass<CountedBuff>, public MomentBuffBase {
public:
    std::shared_ptr<Buff> Clone() const override { return Marked<CountedBuff>(*this); }
};

class TaskMomentRemoved : public Buffs::Tasks::TaskBuffEffect {
public:
    using TaskBuffEffect::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        const auto* marked = dynamic_cast<const MomentBuffBase*>(GetBuff().get());
        MomentRuns().push_back({"remove", marked ? marked->mark : "(none)", Blackbox::BlackboxManager::GetCurrentTask().get()});
        co_return;
    }
};

std::shared_ptr<Buffs::Tasks::ITaskBuff> MomentBuffBase::NewTaskRemove() { return std::make_shared<TaskMomentRemoved>(); }

// A node holding buffs without a container to give.
class Containerless : public Entities::Node, public virtual Entities::INodeBuffable {
public:
    Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Entities::Player> GetPlayer() const override { return nullptr; }
    Data::BuffContainer& GetBuffs() override { return buffs; }
    Data::BuffContainer* FindBuffs() override { return nullptr; }

    Data::AttributeModifierContainer attributes;
    Data::BuffContainer buffs;
};

// A main task that runs one child, noting whether it got past it.
class Starter : public Blackbox::Tasks::Task {
public:
    explicit Starter(std::shared_ptr<Blackbox::Tasks::ITask> child) : child(std::move(child)) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        co_yield Task::Execute(child);
        wentOn = true;
    }

    bool wentOn = false;

private:
    std::shared_ptr<Blackbox::Tasks::ITask> child;
};

class BuffTickTest : public BuffActionFixture {
protected:
    void SetUp() override
    {
        BuffActionFixture::SetUp();
        if (HasFatalFailure()) return;
        MomentRuns().clear();
        physical = Give(*drudge, "Test Base Attack Physical");
        energetic = Give(*drudge, "Test Base Attack Energetic");
        random = Give(*drudge, "Test Base Attack Random");
        ASSERT_TRUE(physical && energetic && random);
        side = Side(cindral);
        ASSERT_NE(side, nullptr);
    }
    void TearDown() override
    {
        MomentRuns().clear();
        BuffActionFixture::TearDown();
    }

    // A buff of the kind held by the unit with that mark, count and rule; the held copy.
    template <class T>
    static std::shared_ptr<Buff> Hold(Entities::INodeBuffable& unit, const std::string& mark, int nbTurn, RULE rule,
                                      ACT act = ACT::NOTHING)
    {
        auto buff = Made<T>(nbTurn);
        buff->mark = mark;
        buff->act = act;
        buff->decreaseBehaviour = rule;
        return unit.GetBuffs().Add(buff);
    }
    // The tick of the rule for the unit (the base attack one after a physical attack).
    std::shared_ptr<Blackbox::Tasks::ITask> Tick(RULE rule, Entities::INodeBuffable* unit)
    {
        switch (rule) {
        case RULE::BEGIN_TURN: return std::make_shared<Buffs::Tasks::TaskINodeBuffableBeginTurn>(unit);
        case RULE::END_TURN: return std::make_shared<Buffs::Tasks::TaskINodeBuffableEndTurn>(unit);
        case RULE::FULL_TURN: return std::make_shared<Buffs::Tasks::TaskINodeBuffableEndFullTurn>(unit);
        default: return std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(unit, physical);
        }
    }
    void RunTick(std::shared_ptr<Blackbox::Tasks::ITask> tick) { EXPECT_TRUE(lanes.Run(*app, std::move(tick))); }
    static std::vector<std::string> Runs(const std::string& moment)
    {
        std::vector<std::string> marks;
        for (const auto& run : MomentRuns()) {
            if (run.moment == moment) marks.push_back(run.mark);
        }
        return marks;
    }
    static int Copies(Entities::INodeBuffable& holder, const std::shared_ptr<Buff>& buff)
    {
        int count = 0;
        for (const auto& held : holder.GetBuffs().GetList()) count += held && held->Equals(*buff) ? 1 : 0;
        return count;
    }

    Data::ISkill* physical = nullptr;
    Data::ISkill* energetic = nullptr;
    Data::ISkill* random = nullptr;
    Entities::NodePlayer* side = nullptr;
};

// What is tested: the count-down of each tick.
// Actions: for each tick, the drudge holds buffs of the tick's rule counting 2, -1, 0 and -2,
// buffs of the rules no tick counts and of another tick's, and two copies of one buff counting
// 1 and 2; run the tick twice.
// Expected: 2 goes to 1 and is held, then goes with its remove effect; -1 never moves; 0 goes to
// -1 and stays; -2 goes to -3 and -4; the others keep 2; of the two copies the one at 1 goes at
// the first tick, the other at the second.
TEST_F(BuffTickTest, EachTickCountsDownItsOwnRuleAndRemovesWhatReachesZero)
{
    const struct {
        RULE rule;
        RULE other;
    } rows[] = {{RULE::BEGIN_TURN, RULE::END_TURN},
                {RULE::END_TURN, RULE::FULL_TURN},
                {RULE::FULL_TURN, RULE::BASE_ATTACK},
                {RULE::BASE_ATTACK, RULE::BEGIN_TURN}};
    for (const auto& row : rows) {
        SCOPED_TRACE("rule " + std::to_string(static_cast<int>(row.rule)));
        MomentRuns().clear();
        drudge->GetBuffs() = Data::BuffContainer();
        const auto two = Hold<CountedBuff>(*drudge, "two", 2, row.rule);
        const auto permanent = Hold<CountedBuff>(*drudge, "permanent", -1, row.rule);
        const auto zero = Hold<CountedBuff>(*drudge, "zero", 0, row.rule);
        const auto below = Hold<CountedBuff>(*drudge, "below", -2, row.rule);
        const auto allTurn = Hold<CountedBuff>(*drudge, "all turn", 2, RULE::ALL_TURN);
        const auto timeline = Hold<CountedBuff>(*drudge, "timeline", 2, RULE::TIMELINE_TURN);
        const auto other = Hold<CountedBuff>(*drudge, "other", 2, row.other);
        auto copies = Made<CountedBuff>(1);
        copies->mark = "copy";
        copies->decreaseBehaviour = row.rule;
        const auto firstCopy = drudge->GetBuffs().Add(copies);
        copies->nbTurn = 2;
        const auto secondCopy = drudge->GetBuffs().Add(copies);

        RunTick(Tick(row.rule, drudge));
        EXPECT_EQ(two->nbTurn, 1);
        EXPECT_TRUE(drudge->GetBuffs().Has(two));
        EXPECT_EQ(zero->nbTurn, -1);
        EXPECT_TRUE(drudge->GetBuffs().Has(zero));
        EXPECT_EQ(below->nbTurn, -3);
        EXPECT_FALSE(drudge->GetBuffs().Has(firstCopy, firstCopy->instanceNumber));
        EXPECT_TRUE(drudge->GetBuffs().Has(secondCopy, secondCopy->instanceNumber));
        EXPECT_EQ(secondCopy->nbTurn, 1);
        EXPECT_EQ(Runs("remove"), (std::vector<std::string>{"copy"}));

        RunTick(Tick(row.rule, drudge));
        EXPECT_FALSE(drudge->GetBuffs().Has(two));
        EXPECT_FALSE(drudge->GetBuffs().Has(copies));
        EXPECT_EQ(Runs("remove"), (std::vector<std::string>{"copy", "copy", "two"}));
        EXPECT_EQ(zero->nbTurn, -1);
        EXPECT_EQ(below->nbTurn, -4);
        for (const auto& kept : {permanent, zero, below, allTurn, timeline, other}) {
            EXPECT_TRUE(drudge->GetBuffs().Has(kept)) << static_cast<const CountedBuff&>(*kept).mark;
        }
        EXPECT_EQ(permanent->nbTurn, -1);
        EXPECT_EQ(allTurn->nbTurn, 2);
        EXPECT_EQ(timeline->nbTurn, 2);
        EXPECT_EQ(other->nbTurn, 2);
    }
}

// What is tested: ticks with nothing to walk.
// Actions: run each tick without entity, then for a node without buff container.
// Expected: each ends at once without a warning or a removal.
TEST_F(BuffTickTest, ATickWithoutEntityOrContainerEndsAtOnce)
{
    auto* bare = scene->CreateGameObject("Bare")->AddComponent<Containerless>();
    for (Entities::INodeBuffable* unit : {static_cast<Entities::INodeBuffable*>(nullptr), static_cast<Entities::INodeBuffable*>(bare)}) {
        for (const RULE rule : {RULE::BEGIN_TURN, RULE::END_TURN, RULE::FULL_TURN, RULE::BASE_ATTACK}) {
            SCOPED_TRACE(std::string(unit ? "no container" : "no entity") + ", rule " + std::to_string(static_cast<int>(rule)));
            LogCapture log;
            RunTick(Tick(rule, unit));
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 0);
        }
    }
    EXPECT_TRUE(MomentRuns().empty());
}

// What is tested: the effects of the turn moments.
// Actions: the drudge holds two end-of-turn buffs, the newer killing it, and ends its turn;
// revived, it holds a living buff and two dead-holder buffs, the newer reviving it, is killed
// and begins its turn; at last it ends a full turn.
// Expected: at the turn end only the newer acts, then both count down anyway; at the turn
// begin the reviving one acts, the older dead-holder one does not, and the living buff acts in
// the same tick; at the full turn end the living buff acts.
TEST_F(BuffTickTest, TurnMomentsRunTheirEffectsNewestFirstWhileTheHolderIsInTheRightState)
{
    drudge->GetLife()->SetMax(LIFE::HEALTH, 10);
    drudge->GetLife()->Set(LIFE::HEALTH, 10);
    const auto older = Hold<LivingMomentBuff>(*drudge, "older", 2, RULE::END_TURN);
    const auto killer = Hold<LivingMomentBuff>(*drudge, "killer", 2, RULE::END_TURN, ACT::KILL);
    RunTick(Tick(RULE::END_TURN, drudge));
    EXPECT_EQ(Runs("end"), (std::vector<std::string>{"killer"}));
    EXPECT_EQ(older->nbTurn, 1);
    EXPECT_EQ(killer->nbTurn, 1);

    drudge->GetBuffs() = Data::BuffContainer();
    MomentRuns().clear();
    Hold<LivingMomentBuff>(*drudge, "living", -1, RULE::ALL_TURN);
    Hold<DeadMomentBuff>(*drudge, "too late", -1, RULE::ALL_TURN);
    Hold<DeadMomentBuff>(*drudge, "revival", -1, RULE::ALL_TURN, ACT::REVIVE);
    drudge->GetLife()->Set(LIFE::HEALTH, 0);
    RunTick(Tick(RULE::BEGIN_TURN, drudge));
    EXPECT_EQ(Runs("begin dead"), (std::vector<std::string>{"revival"}));
    EXPECT_EQ(Runs("begin"), (std::vector<std::string>{"living"}));
    EXPECT_EQ(drudge->GetLife()->Get(LIFE::HEALTH), 1);

    RunTick(Tick(RULE::FULL_TURN, drudge));
    EXPECT_EQ(Runs("full turn end"), (std::vector<std::string>{"living"}));
}

// What is tested: how the ticks are dispatched.
// Actions: a main task starts each tick for the drudge, which holds a living buff and a buff
// counted down to its removal by that tick.
// Expected: while the tick's effects run it is the main task; the starter goes on after it.
TEST_F(BuffTickTest, EachTickBecomesTheMainTaskAndItsStarterGoesOn)
{
    for (const RULE rule : {RULE::BEGIN_TURN, RULE::END_TURN, RULE::FULL_TURN, RULE::BASE_ATTACK}) {
        SCOPED_TRACE("rule " + std::to_string(static_cast<int>(rule)));
        MomentRuns().clear();
        Hold<CountedBuff>(*drudge, "last", 1, rule);
        const auto tick = Tick(rule, drudge);
        auto starter = std::make_shared<Starter>(tick);
        EXPECT_TRUE(lanes.Run(*app, starter));
        EXPECT_TRUE(starter->wentOn);
        ASSERT_FALSE(MomentRuns().empty());
        for (const auto& run : MomentRuns()) EXPECT_EQ(run.mainTask, tick.get()) << run.moment;
    }
}

// What is tested: the side buffs a base attack spends, by damage type.
// Actions: the player's side holds the physical-damage and energy-damage buffs (counting 2 per
// base attack) and the damage, physical-break and energy-break buffs; the drudge attacks with a
// physical, an energetic and a random-typed base attack.
// Expected: the matching damage buff goes from the side and both its units, the other stays with
// the drudge's copy counted down to 1; the three others always go; the random attack spends
// neither damage-type buff and counts both down.
TEST_F(BuffTickTest, ABaseAttackSpendsTheSideBuffsItUsesUp)
{
    const auto spread = [&](const char* type, const char* name, int nbTurn) {
        auto buff = std::dynamic_pointer_cast<Data::BuffPlayer>(Asset<Buff>(type, name)->Clone());
        buff->nbTurn = nbTurn;
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(side, buff)));
        return std::shared_ptr<Buff>(buff);
    };
    const struct {
        const char* what;
        Data::ISkill* skill;
        bool spendsPhysical;
        bool spendsEnergetic;
    } rows[] = {{"physical", physical, true, false}, {"energetic", energetic, false, true}, {"random", random, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (Entities::INodeBuffable* holder : {static_cast<Entities::INodeBuffable*>(side), static_cast<Entities::INodeBuffable*>(drudge),
                                                static_cast<Entities::INodeBuffable*>(commander)}) {
            holder->GetBuffs() = Data::BuffContainer();
        }
        const auto dulvenrow = spread("BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical", "BuffPlayer_CantOfTheDulvenrow", 2);
        const auto velkenmar = spread("BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic", "BuffPlayer_BenedictionOfTheVelkenmar", 2);
        const auto always = std::vector<std::shared_ptr<Buff>>{
            spread("BuffPlayerIncantationOfTheBrathmoorUpdateDamage", "BuffPlayer_IncantationOfTheBrathmoor", -1),
            spread("BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor", "BuffPlayer_ChantOfTheSkarnveil", -1),
            spread("BuffPlayerHushmereBreakEnergyArmor", "BuffPlayer_Hushmere", -1)};
        RunTick(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(drudge, row.skill));

        for (const auto& [buff, spent] : {std::pair{dulvenrow, row.spendsPhysical}, std::pair{velkenmar, row.spendsEnergetic}}) {
            SCOPED_TRACE(buff->name);
            for (Entities::INodeBuffable* holder : {static_cast<Entities::INodeBuffable*>(side), static_cast<Entities::INodeBuffable*>(drudge),
                                                    static_cast<Entities::INodeBuffable*>(commander)}) {
                EXPECT_EQ(Copies(*holder, buff), spent ? 0 : 1);
            }
            if (!spent) {
                EXPECT_EQ(drudge->GetBuffs().Get<Buff>(buff)->nbTurn, 1) << "counted down as any other buff";
                EXPECT_EQ(commander->GetBuffs().Get<Buff>(buff)->nbTurn, 2) << "only the attacker counts";
            }
        }
        for (const auto& buff : always) {
            SCOPED_TRACE(buff->name);
            EXPECT_EQ(Copies(*side, buff), 0);
            EXPECT_EQ(Copies(*drudge, buff), 0);
            EXPECT_EQ(Copies(*commander, buff), 0);
        }
        // Each side buff left keeps its inner buff; the spent ones took theirs along.
        const int left = 2 - (row.spendsPhysical ? 1 : 0) - (row.spendsEnergetic ? 1 : 0);
        EXPECT_EQ(drudge->GetBuffs().GetList().size(), static_cast<std::size_t>(2 * left));
    }
}

// What is tested: the armour-piercing side buff's shared count of attacks.
// Actions: spread it (2 attacks) to the player's side; the drudge makes a base attack, then the
// commander; then the drudge holds a copy the side does not, and attacks.
// Expected: after the first attack everyone keeps it and the side's count is 1; after the second
// it is gone everywhere; the copy the side lost stays with the drudge.
TEST_F(BuffTickTest, TheArmourPiercingBuffGoesWhenItsSidesAttacksAreUsedUp)
{
    const auto litany = Asset<Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor>("BuffPlayerLitanyOfTheZaphrineIgnoreArmor",
                                                                             "BuffPlayer_LitanyOfTheZaphrine");
    ASSERT_NE(litany, nullptr);
    ASSERT_EQ(litany->nbAttack, 2);
    EXPECT_TRUE(lanes.Run(*app, std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(side, litany)));
    RunTick(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(drudge, physical));
    EXPECT_EQ(Copies(*side, litany), 1);
    EXPECT_EQ(Copies(*drudge, litany), 1);
    EXPECT_EQ(Copies(*commander, litany), 1);
    EXPECT_EQ(side->GetBuffs().Get<Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor>(litany)->nbAttack, 1);
    EXPECT_EQ(litany->nbAttack, 2) << "the content buff is not counted";

    RunTick(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(commander, physical));
    EXPECT_EQ(Copies(*side, litany), 0);
    EXPECT_EQ(Copies(*drudge, litany), 0);
    EXPECT_EQ(Copies(*commander, litany), 0);

    drudge->GetBuffs().Add(litany);
    RunTick(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(drudge, physical));
    EXPECT_EQ(Copies(*drudge, litany), 1);
}

// What is tested: the spending rules and the cognition task without a player's side.
// Actions: the drudge holds copies of the damage and physical-break side buffs; with the
// player's side out of the mission's sides, the drudge makes a base attack and the cognition
// task runs.
// Expected: both copies stay; one warning for the attack, one for the cognition task.
TEST_F(BuffTickTest, WithoutAPlayersSideNothingIsSpentOrGainedAndEachTaskWarnsOnce)
{
    const auto brathmoor = Asset<Buff>("BuffPlayerIncantationOfTheBrathmoorUpdateDamage", "BuffPlayer_IncantationOfTheBrathmoor");
    const auto skarnveil = Asset<Buff>("BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor", "BuffPlayer_ChantOfTheSkarnveil");
    ASSERT_TRUE(brathmoor && skarnveil);
    drudge->GetBuffs().Add(brathmoor);
    drudge->GetBuffs().Add(skarnveil);
    auto& sides = Exploration::DungeonManager::players;
    const auto kept = sides;
    std::erase(sides, side);
    ASSERT_EQ(Exploration::DungeonManager::GetCindral(), nullptr);
    LogCapture log;
    RunTick(std::make_shared<Buffs::Tasks::TaskINodeBuffableEndBaseAttack>(drudge, random));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"TaskINodeBuffableEndBaseAttack"}), 1);
    EXPECT_EQ(Copies(*drudge, brathmoor), 1);
    EXPECT_EQ(Copies(*drudge, skarnveil), 1);
    RunTick(std::make_shared<Buffs::Tasks::TaskBuffPlayerIncreaseCognition>(drudge, 2));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"TaskBuffPlayerIncreaseCognition"}), 1);
    sides = kept;
}

} // namespace
} // namespace BuffTickTests
