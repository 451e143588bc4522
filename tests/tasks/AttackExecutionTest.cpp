#include "tasks/AttackExecutionFixture.h"

#include "data/SkillData.h"
#include "helpers/Search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace AttackExecutionTests {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using AttackExecutionTest = AttackExecutionFixture;

// The notes of the tasks, actions and events an attack runs (the steps it queues are read from
// the recorded timeline).
std::vector<std::string> AttackNotes()
{
    return StandInNotes::Notes({"On", "TaskSkillHelmrikSwap", "TaskINodeBuffable", "StartAttack", "TriggerAttack", "Action",
                                "TaskTutorialPopup", "TaskNodeSkillableCounterAttack", "AfterCounterAttack",
                                "TaskINodeSkillableAttackEnded"});
}

// What is tested: one whole attack runs the Part's steps in their order around the strike.
// Actions: the drudge strikes the warrior, guarded by a bodyguard, holding two attack-trigger
// buffs, with the tutorials open; the strike leaves the bodyguard unscanned.
// Expected: events, swap and turn, before-attack buff on, strike, triggers newest first, buff off,
// payment, the unscanned tutorial, clean steps (targets then owner), counter-attack, after-counter, end.
TEST_F(AttackExecutionTest, OneAttackRunsItsStepsInOrder)
{
    auto* guard = Bodyguard("Helmrik", 6, 4);
    ASSERT_NE(guard, nullptr);
    Grids::GridNode* warriorCell = warrior->GetGridNode();
    auto first = std::make_shared<TriggerBuff>();
    first->name = "Trigger_First";
    auto second = std::make_shared<TriggerBuff>();
    second->name = "Trigger_Second";
    drudge->GetBuffs().Add(first);
    drudge->GetBuffs().Add(second);
    EventListener listener;
    auto attack = MakeAttack(drudge, strike, {warrior});

    ASSERT_TRUE(RunRecorded(attack));

    EXPECT_THAT(AttackNotes(),
                ElementsAre("OnVessant Drudge Warrior NONE", "TaskSkillHelmrikSwap Helmrik Warrior",
                            "OnAttack Drudge Helmrik NONE", "TaskINodeBuffableAdd Buff_Fervour", "StartAttack Helmrik",
                            "TriggerAttack Drudge Trigger_Second", "TriggerAttack Drudge Trigger_First",
                            "TaskINodeBuffableRemove Buff_Fervour", "ActionINodeSkillableUse 1.000000 1 1",
                            "ActionNodePlayerTacticalPointSpend 1 vfx", "TaskTutorialPopup Story/TutoBattleDamageUnknown",
                            "TaskNodeSkillableCounterAttack Helmrik Drudge", "AfterCounterAttack",
                            "TaskINodeSkillableAttackEnded Drudge Test Guarded Strike"));
    EXPECT_THAT(StandInNotes::Notes({"StepINodeLookAt"}), ElementsAre("StepINodeLookAt Helmrik 360 InSine"));
    EXPECT_THAT(Recorded({"StepINodeLookAt", "StepUITurnEntitiesRefresh", "StepNodeCleanTriggerEvents"}),
                ElementsAre("StepINodeLookAt", "StepUITurnEntitiesRefresh", "StepNodeCleanTriggerEvents Helmrik",
                            "StepNodeCleanTriggerEvents Drudge"));
    EXPECT_EQ(guard->GetGridNode(), warriorCell) << "the bodyguard took the warrior's place";
    ASSERT_EQ(attack->GetTargetInfos().size(), 1u);
    EXPECT_EQ(attack->GetDefaultTargetInfo(), attack->GetTargetInfos().front());
    EXPECT_EQ(attack->GetDefaultTargetInfo()->GetTarget(), static_cast<Entities::INodeDestroyable*>(guard));
    EXPECT_EQ(strike->GetData()->nbUseInTurn, 1);
    EXPECT_EQ(drudge->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 4);
    EXPECT_TRUE(campaign->dataStarhold->story->tutoBattleDamageUnknown->isEnded);
}

// What is tested: an attack that may not be made does nothing at all.
// Actions: run an attack without targets, then one whose owner is dead, both with a listener.
// Expected: no note of any kind, no use counted, no point spent.
TEST_F(AttackExecutionTest, AnAttackWithoutTargetsOrWithADeadOwnerDoesNothing)
{
    EventListener listener;
    auto empty = MakeAttack(drudge, strike, {});
    EXPECT_FALSE(empty->CanExecute());
    ASSERT_TRUE(RunRecorded(empty));
    Kill(*drudge);
    auto dead = MakeAttack(drudge, strike, {warrior});
    EXPECT_FALSE(dead->CanExecute());
    ASSERT_TRUE(RunRecorded(dead));

    EXPECT_THAT(AttackNotes(), ElementsAre());
    EXPECT_THAT(Recorded({""}), ElementsAre());
    EXPECT_EQ(strike->GetData()->nbUseInTurn, 0);
    EXPECT_EQ(drudge->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 5);
}

// What is tested: an owner that dies during its own attack skips what follows the counter-attacks.
// Actions: the drudge strikes the warrior; its strike kills the drudge itself.
// Expected: payment and the counter-attack still run; no after-counter routine, no attack end.
TEST_F(AttackExecutionTest, AnOwnerDyingDuringTheAttackSkipsItsEnd)
{
    auto attack = MakeAttack(drudge, strike, {warrior});
    attack->strike = [this](StubAttack&) -> Brasswick::Engine::Routine {
        Kill(*drudge);
        co_return;
    };
    ASSERT_TRUE(RunRecorded(attack));

    const auto notes = AttackNotes();
    EXPECT_THAT(notes, ::testing::Contains("TaskNodeSkillableCounterAttack Warrior Drudge"));
    EXPECT_THAT(notes, ::testing::Not(::testing::Contains("AfterCounterAttack")));
    EXPECT_THAT(notes, ::testing::Not(::testing::Contains(::testing::StartsWith("TaskINodeSkillableAttackEnded"))));
    EXPECT_EQ(strike->GetData()->nbUseInTurn, 1);
}

// What is tested: subscribers of the static events that stop listening are no longer called.
// Actions: a listener subscribes, hears one attack and is destroyed; a second attack runs.
// Expected: both events heard once, for the first attack only; no subscription left behind.
TEST_F(AttackExecutionTest, StaticEventsForgetSubscribersThatStopListening)
{
    const std::size_t attackBefore = Attack::OnAttack.Count();
    const std::size_t vessantBefore = Attack::OnVessant.Count();
    {
        EventListener listener;
        ASSERT_TRUE(RunRecorded(MakeAttack(drudge, strike, {warrior})));
    }
    EXPECT_EQ(Attack::OnAttack.Count(), attackBefore);
    EXPECT_EQ(Attack::OnVessant.Count(), vessantBefore);
    ASSERT_TRUE(RunRecorded(MakeAttack(drudge, strike, {warrior})));
    EXPECT_THAT(StandInNotes::Notes({"On"}), ElementsAre("OnVessant Drudge Warrior NONE", "OnAttack Drudge Warrior NONE"));
}

} // namespace
} // namespace AttackExecutionTests
