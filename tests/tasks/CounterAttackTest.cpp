#include "tasks/OutOfTurnAttackFixture.h"

#include "support/CanticleWindowPlayer.h"

#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffCounterAttack.h"
#include "data/BuffCounterExecuteSkill.h"
#include "data/BuffCounterMove.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillData.h"
#include "entities/EntityLife.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "entities/VexilSepulchanShield.h"
#include "entities/VexilSepulchanShieldDataBase.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tasks/unitturn/TaskNodeSkillableCounterAttack.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "support/TaskRunNotes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace MoveTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Counter = UnitTurn::Tasks::TaskNodeSkillableCounterAttack;
using Strings = std::vector<std::string>;

// An enemy guard (a warrior with sight) answers the drudge's attacks: it holds the move skill
// (range 6), the counter riposte and the warding prayer its counter-skill buff names; the drudge
// stands on (10, 1).
class CounterAttackTest : public OutOfTurnAttackFixture {
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

protected:
    void SetUp() override
    {
        OutOfTurnAttackFixture::SetUp();
        if (HasFatalFailure()) return;
        guard = Sighted("Guard", {14, 1}, vexil);
        ASSERT_NE(guard, nullptr);
        ASSERT_NE(Prepare(*guard), nullptr);
        guardMove = guard->GetSkills().GetSkillMove().get();
        riposte = Give(*guard, "Sample Riposte");
        warding = Give(*guard, "Sample Warding Prayer");
        ASSERT_TRUE(riposte && warding);
        Stand({14, 1});
        SupportTests::StrikeListener::Attack::OnAttack.Add({this, &CounterAttackTest::Witness});
        // The warding prayer's window is closed: its canticle needs a commander this side lacks.
        CanticleWindowPlayer::In(*scene)->answer = CanticleWindowPlayer::ANSWER::CLOSE;
        StandInCalls::Clear();
    }
    void TearDown() override
    {
        SupportTests::StrikeListener::Attack::OnAttack.Remove({this, &CounterAttackTest::Witness});
        OutOfTurnAttackFixture::TearDown();
    }

    // The guard on the cell without buffs, the drudge on (10, 1).
    void Stand(Cell cell)
    {
        guard->GetBuffs() = Data::BuffContainer();
        ContentUnits::Place(*drudge, At({10, 1}));
        ContentUnits::Place(*guard, At(cell));
    }
    // A copy of the content buff put on the guard; its kind is read from its name.
    std::shared_ptr<Data::Buff> Hold(const std::string& name)
    {
        std::shared_ptr<Data::Buff> buff;
        if (name.rfind("BuffCounterAttack", 0) == 0) buff = content.Named<Data::BuffCounterAttack>(name);
        if (name.rfind("BuffCounterMove", 0) == 0) buff = content.Named<Data::BuffCounterMove>(name);
        if (name.rfind("BuffCounterExecuteSkill", 0) == 0) buff = content.Named<Data::BuffCounterExecuteSkill>(name);
        EXPECT_NE(buff, nullptr) << name;
        return buff ? guard->GetBuffs().Add(buff) : nullptr;
    }
    // The guard's answer to the drudge, run to its end.
    bool Answer()
    {
        texts.clear();
        return Play(std::make_shared<Counter>(guard, drudge));
    }

    // Notes, at each strike of the guard after the strike's own note, what the strike finds: its
    // counter-attack line over the guard queued or shown already in this answer ("Witness
    // announced") and the riposte buff taken off already ("Witness riposte gone").
    void Witness(Entities::INodeSkillable* owner, Data::ISkill*, Grids::TargetDestroyableInfo*,
                 SupportTests::StrikeListener::Attack::VessantType)
    {
        if (owner != static_cast<Entities::INodeSkillable*>(guard)) return;
        const std::string line = Brasswick::Engine::LocalizationManager::Translate("HUD/ActionCounterAttack");
        bool announced = std::find(texts.begin(), texts.end(), "Guard " + line) != texts.end();
        for (const auto& layer : BlackboxManager::GetTimeline()->GetLayers()) {
            for (const auto& subLayer : layer->GetSubLayers()) {
                for (const auto& step : subLayer->GetSteps()) {
                    const auto* text = dynamic_cast<const Timelines::StepHUDINodeTextInfoShow*>(step.get());
                    announced = announced || (text && text->GetNode() == static_cast<Entities::INode*>(guard) && text->GetLine2() == line);
                }
            }
        }
        if (announced) StandInCalls::Note("Witness announced");
        if (!guard->GetBuffs().Has<Data::BuffCounterAttack>()) StandInCalls::Note("Witness riposte gone");
    }

    // The three answers, by what each leaves noted: the prayer's window, the walk's start, the
    // strike and what it found.
    static Strings Answers()
    {
        return Notes({"TaskCanticleChoose Canticle", "ActionINodeSkillableMoveBeganFactory", "Strike", "Witness"});
    }
    static constexpr const char* kPrayer = "TaskCanticleChoose Canticle_Yssalune use=false base=false commander=none";
    static constexpr const char* kWalk = "ActionINodeSkillableMoveBeganFactory Guard";
    static constexpr const char* kStrike = "Strike Guard Sample Riposte 3 Drudge";
    static constexpr const char* kAnnounced = "Witness announced";
    static constexpr const char* kGone = "Witness riposte gone";

    Entities::NodeVexilWarrior* guard = nullptr;
    Data::ISkill* guardMove = nullptr;
    Data::ISkill* riposte = nullptr;
    Data::ISkill* warding = nullptr;
};

// What is tested: the order of the answers over the three counter buffs, and the one life check.
// Actions: per row the guard holds some of the buffs (or a unit is dead) and answers the
// drudge's attack from four cells away.
// Expected: skill, then walk, then strike, each only with its buff; nothing when either is dead.
TEST_F(CounterAttackTest, AnswersInOrderByTheBuffsHeldWhileBothLive)
{
    struct Row {
        const char* what;
        Strings buffs;
        bool ownerDead;
        bool attackerDead;
        Strings answers;
    };
    const Strings all{"BuffCounterExecuteSkill_Warding", "BuffCounterMove_Pursuit", "BuffCounterAttack_Riposte"};
    const std::vector<Row> rows{
        {"all three", all, false, false, {kPrayer, kWalk, kStrike, kAnnounced}},
        {"only the move: a free walk, no strike", {"BuffCounterMove_Pursuit"}, false, false, {kWalk}},
        {"skill and strike: out of reach, no strike", {"BuffCounterExecuteSkill_Warding", "BuffCounterAttack_Riposte"},
         false, false, {kPrayer}},
        {"no buff", {}, false, false, {}},
        {"the owner dead", all, true, false, {}},
        {"the attacker dead", all, false, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        Stand({14, 1});
        guard->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, row.ownerDead ? 0 : 10);
        drudge->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, row.attackerDead ? 0 : 10);
        warding->GetData()->cooldown = 0;
        for (const std::string& name : row.buffs) ASSERT_NE(Hold(name), nullptr);
        StandInCalls::Clear();

        ASSERT_TRUE(Answer());

        EXPECT_THAT(Answers(), ElementsAreArray(row.answers));
    }
    guard->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 10);
}

// What is tested: the counter skill is found by the buff's tag and skipped when it cannot run.
// Actions: the guard answers with the warding buff: ready, in cooldown, and with the buff
// naming a tag none of its skills has.
// Expected: the prayer's execution once (its window opens, is closed, and the skill ends as a
// skill does), then nothing twice.
TEST_F(CounterAttackTest, TheCounterSkillRunsOnlyWhenFoundAndAllowed)
{
    struct Row {
        const char* what;
        int cooldown;
        bool otherTag;
        Strings ran;
    };
    const std::vector<Row> rows{
        {"ready", 0, false, {kPrayer, "TaskCanticleChoose closed"}},
        {"in cooldown", 1, false, {}},
        {"a tag the unit has no skill for", 0, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        guard->GetBuffs() = Data::BuffContainer();
        const auto buff = std::dynamic_pointer_cast<Data::BuffCounterExecuteSkill>(Hold("BuffCounterExecuteSkill_Warding"));
        ASSERT_NE(buff, nullptr);
        if (row.otherTag) buff->skillTag = Data::SkillBehaviourTag::TAG::SWAP;
        warding->GetData()->cooldown = row.cooldown;
        StandInCalls::Clear();

        ASSERT_TRUE(Answer());

        EXPECT_THAT(Notes({"TaskCanticleChoose"}), ElementsAreArray(row.ran));
    }
}

// What is tested: where the counter walk goes.
// Actions: the guard, holding only the move buff, answers from beside the drudge, from four
// cells along the row, with its range cut to 2, with a cell blocked so that two ends tie, and
// with its move skill refused by a cooldown.
// Expected: no walk beside it; else the nearest cell by the attacker, the last of two equally
// near, the walk cut on a whole cell at its range, and a refused move skill still walks.
TEST_F(CounterAttackTest, TheWalkEndsOnTheNearestCellByTheAttackerWithinOneMove)
{
    struct Row {
        const char* what;
        Cell from;
        float range;
        bool blockBetween;
        int moveCooldown;
        Cell end;
    };
    const std::vector<Row> rows{
        {"diagonal neighbours do not move", {11, 2}, 6.0f, false, 0, {11, 2}},
        {"along the row", {14, 1}, 6.0f, false, 0, {11, 1}},
        {"cut at the move range", {14, 1}, 2.0f, false, 0, {12, 1}},
        {"the last of equally short ends", {13, 1}, 6.0f, true, 0, {11, 0}},
        {"a free move", {14, 1}, 6.0f, false, 1, {11, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        Stand(row.from);
        ASSERT_NE(Hold("BuffCounterMove_Pursuit"), nullptr);
        SetRange(*guard, row.range);
        guardMove->GetData()->cooldown = row.moveCooldown;
        if (row.blockBetween) {
            At({12, 1})->SetWalkable(false, true);
            Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        }
        StandInCalls::Clear();

        ASSERT_TRUE(Answer());

        EXPECT_EQ(guard->GetGridNode(), At(row.end));
        if (row.from == row.end) {
            EXPECT_TRUE(Notes({"ActionINodeSkillableMoveBeganFactory"}).empty());
        }
        At({12, 1})->SetWalkable(true, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
    guardMove->GetData()->cooldown = 0;
}

// What is tested: the shield guard speaks before it steps up to its attacker.
// Actions: a shield guard holding the move buff answers the drudge from four cells away, then
// from beside it.
// Expected: its line first, then its walk; beside the drudge the line alone.
TEST_F(CounterAttackTest, TheShieldGuardSpeaksBeforeItsCounterWalk)
{
    auto* shield = units.Spawn<Entities::VexilSepulchanShield>(
        *app, content.Named<Entities::VexilSepulchanShieldDataBase>("VexilSepulchanShield_Default"), "Shield", At({14, 3}),
        vexil);
    ASSERT_NE(shield, nullptr);
    shield->Record().isActive = true;
    shield->RefreshSearch();
    ASSERT_NE(Prepare(*shield), nullptr);
    ASSERT_NE(shield->GetBuffs().Add(content.Named<Data::BuffCounterMove>("BuffCounterMove_Pursuit")), nullptr);
    const Strings spoken{"TaskBattleDialogSepulchanShieldCounterAttack", "ActionINodeSkillableMoveBeganFactory"};

    StandInCalls::Clear();
    ASSERT_TRUE(Play(std::make_shared<Counter>(shield, drudge)));
    EXPECT_THAT(Notes(spoken), ElementsAre("TaskBattleDialogSepulchanShieldCounterAttack Shield",
                                           "ActionINodeSkillableMoveBeganFactory Shield"));
    EXPECT_EQ(shield->GetGridNode(), At({11, 2}));

    StandInCalls::Clear();
    ASSERT_TRUE(Play(std::make_shared<Counter>(shield, drudge)));
    EXPECT_THAT(Notes(spoken), ElementsAre("TaskBattleDialogSepulchanShieldCounterAttack Shield"));
}

// What is tested: the counter strike and its charge.
// Actions: beside the drudge, the guard with two charges answers twice; then with a buff with no
// charge left; then with only a base attack that has no counter behaviour.
// Expected: each strike is announced (its sound and a white line over the guard), spends its
// charge first (the last one takes the buff off before that strike), is a counter-attack (3) on
// the drudge and costs the guard's side nothing; a buff without charges strikes and stays;
// without a counter-capable attack nothing is struck and the charges stay.
TEST_F(CounterAttackTest, TheStrikeSpendsAChargeFirstAndIsACounterAttack)
{
    Stand({11, 1});
    const auto charges = Hold("BuffCounterAttack_Riposte");
    ASSERT_NE(charges, nullptr);
    ASSERT_EQ(charges->nbUse, 2);
    Entities::NodePlayer* side = Side(vexil);
    ASSERT_NE(side, nullptr);
    side->GetNodePlayerData()->tacticalPoint = 3;

    ASSERT_TRUE(Answer());
    EXPECT_THAT(Answers(), ElementsAre(kStrike, kAnnounced));
    EXPECT_THAT(TextsOver("Guard"), ElementsAre("Guard Counter-attack"));
    EXPECT_THAT(OneShots(), ElementsAre("event:/SFX/M_Sfx_Opportunity^Guard"));
    EXPECT_EQ(charges->nbUse, 1);
    EXPECT_TRUE(guard->GetBuffs().Has<Data::BuffCounterAttack>());

    // The drudge would answer a normal attack with its study; the riposte draws no answer.
    Data::ISkill* study = Give(*drudge, "Sample Counter Study");
    ASSERT_NE(study, nullptr);
    drudge->GetBuffs().Add(content.Named<Data::BuffCounterExecuteSkill>("BuffCounterExecuteSkill_SampleStudy"));
    StandInCalls::Clear();
    ASSERT_TRUE(Answer());
    EXPECT_THAT(Answers(), ElementsAre(kStrike, kAnnounced, kGone)) << "the last charge takes the buff off before the strike";
    EXPECT_FALSE(guard->GetBuffs().Has<Data::BuffCounterAttack>());
    EXPECT_EQ(side->GetNodePlayerData()->tacticalPoint, 3);
    EXPECT_EQ(riposte->GetData()->nbUseInFight, 0) << "no use counted";
    EXPECT_EQ(study->GetData()->nbUseTotal, 0) << "no counter in return";

    {
        SCOPED_TRACE("a buff without charges");
        const auto spent = Hold("BuffCounterAttack_Riposte");
        spent->nbUse = 0;
        StandInCalls::Clear();
        ASSERT_TRUE(Answer());
        EXPECT_THAT(Answers(), ElementsAre(kStrike, kAnnounced)) << "nothing to spend, nothing taken off";
        EXPECT_EQ(spent->nbUse, 0);
        EXPECT_TRUE(guard->GetBuffs().Has<Data::BuffCounterAttack>());
        guard->GetBuffs() = Data::BuffContainer();
    }

    SCOPED_TRACE("no counter behaviour");
    for (const auto& held : skills) {
        if (held.get() == riposte) guard->GetSkills().Disable(held);
    }
    ASSERT_NE(Give(*guard, "Sample Lunge"), nullptr);
    const auto kept = Hold("BuffCounterAttack_Riposte");
    StandInCalls::Clear();
    ASSERT_TRUE(Answer());
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(kept->nbUse, 2);
}

} // namespace
} // namespace MoveTests
