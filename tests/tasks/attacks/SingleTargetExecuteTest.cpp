#include "tasks/attacks/SingleTargetExecuteFixture.h"

#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "platform/scene/Transform.h"
#include "support/DamageListener.h"
#include "support/LogCapture.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace SingleTargetTests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr const char* kSunder = "BuffArmorBreaker_Sunder";

class SingleTargetExecuteTest : public SingleTargetExecuteFixture {
protected:
    void SetUp() override
    {
        SingleTargetExecuteFixture::SetUp();
        if (HasFatalFailure()) return;
        shot = Give(*drudge, "Test Single Target Shot");
        ASSERT_NE(shot, nullptr);
        StandInCalls::Clear();
    }

    // A fresh enemy warrior on the cell, active and in the registry.
    Entities::NodeVexilWarrior* Target(const std::string& name, int x, int z, const std::string& prefab = {})
    {
        auto definition = std::make_shared<Entities::VexilWarriorDataBase>(*content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior"));
        if (!prefab.empty()) definition->resourcesPrefabPath = prefab;
        auto* unit = units.Spawn<Entities::VexilWarrior>(*app, definition, name, grid->GetNode(x, z), vexil);
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        StandInCalls::Clear();
        return unit;
    }

    std::string LookAtFromDrudge(const std::string& target) const
    {
        return "StepINodeLookAt " + target + " " + LaneReader::Vector(drudge->GetCenterPosition()) + " 360 InSine";
    }

    Data::ISkill* shot = nullptr;
};

// What is tested: the roll decides the outcome, and only a landing hit deals damage and puts the
// skill's target buff on; either way the use is counted.
// Actions: per row the drudge shoots a fresh warrior with a given dodge, under a
// skill that may ignore dodge or criticals, with the rolls scripted.
// Expected: the rolls made are exactly the row's; health and the buff follow the outcome.
TEST_F(SingleTargetExecuteTest, TheRollsDecideTheOutcome)
{
    struct Row {
        const char* what;
        const char* skill;
        float dodge;
        std::vector<Draw> draws;
        int health;  // 14 untouched
    };
    const std::vector<Row> rows{
        {"a roll equal to the dodge value dodges", "Test Single Target Shot", 40, {P(40), Coin(1)}, 14},
        {"a roll above the dodge value lands", "Test Single Target Shot", 40, {P(60), P(100), Roll(3, 5, 4)}, 10},
        {"a dodge of 100 dodges the top roll", "Test Single Target Shot", 100, {P(100), Coin(1)}, 14},
        {"ignoring dodge and criticals: only the damage roll", "Test Sure Single Target Shot", 100, {Roll(3, 5, 5)}, 9},
        {"no critical: no critical roll", "Test Steady Single Target Shot", 0, {P(60), Roll(3, 5, 3)}, 11},
    };
    int cell = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto* target = Target(std::string("Target ") + std::to_string(cell), 3 + cell, 5);
        ++cell;
        ASSERT_NE(target, nullptr);
        Dodge(*target, row.dodge);
        Data::ISkill* skill = row.skill == std::string("Test Single Target Shot") ? shot : Give(*drudge, row.skill);
        const int usesBefore = skill->GetData()->nbUseInFight;
        StandInCalls::Clear();

        ASSERT_TRUE(Strike(Build(drudge, skill, target), row.draws));

        EXPECT_EQ(Health(*target), row.health);
        EXPECT_EQ(Holds(*target, kSunder), row.health != 14) << "the target buff comes only with a landing hit";
        EXPECT_EQ(skill->GetData()->nbUseInFight, usesBefore + 1) << "a dodge counts the use too";
    }
}

// What is tested: the choreography of a landing hit and its lanes.
// Actions: the drudge shoots the warrior (no dodge), the hit rolled 4.
// Expected: on the attack lane the target turns to the drudge, waits for the default lane, takes
// the hit between the blow and its end, then a pause of 1 s; the default lane ends waiting for
// the attack lane.
TEST_F(SingleTargetExecuteTest, AHitPlaysOnTheAttackLaneAndTheDefaultLaneWaitsForIt)
{
    ASSERT_TRUE(Strike(Build(drudge, shot, warrior), {P(60), P(100), Roll(3, 5, 4)}));

    const auto attackLane =
        LaneOf(LAYER::CHARACTER_1, {"StepINodeLookAt", "StepWaitLastStepLayer", "StepWaitForNodeEvent", "StepWait"});
    ASSERT_GE(attackLane.size(), 4u);
    EXPECT_EQ(attackLane[0], LookAtFromDrudge("Warrior"));
    EXPECT_EQ(attackLane[1], "StepWaitLastStepLayer DEFAULT DEFAULT");
    EXPECT_EQ(attackLane.back(), "StepWait 1");
    const auto blow = std::find(attackLane.begin(), attackLane.end(), "StepWaitForNodeEvent Warrior Attack_Hit");
    const auto end = std::find(attackLane.begin(), attackLane.end(), "StepWaitForNodeEvent Warrior Attack_Hit_End");
    EXPECT_TRUE(blow != attackLane.end() && end != attackLane.end() && blow < end)
        << ::testing::PrintToString(attackLane);
    EXPECT_THAT(lanes.Texts(LAYER::DEFAULT), Contains("StepWaitLastStepLayer CHARACTER_1 DEFAULT"));
    EXPECT_EQ(Health(*warrior), 10);
    EXPECT_TRUE(Holds(*warrior, kSunder));
}

// What is tested: the choreography of a dodge and what it leaves alone.
// Actions: the drudge shoots a warrior with 100 dodge.
// Expected: on the attack lane the turn, the join, the instant dodge, 0.3 s, the wait for the
// blow's end, the dodge's end, then the dodge notice; the default lane ends waiting for the
// attack lane; no damage, no buff.
TEST_F(SingleTargetExecuteTest, ADodgePlaysTheDodgeAndLeavesTheTargetUntouched)
{
    Dodge(*warrior, 100);
    SupportTests::DamageListener damages;

    ASSERT_TRUE(Strike(Build(drudge, shot, warrior), {P(100), Coin(1)}));

    EXPECT_THAT(LaneOf(LAYER::CHARACTER_1, {"StepINodeLookAt", "StepWaitLastStepLayer", "StepINodeAnimateState", "StepWait",
                                            "StepWaitForNodeEvent"}),
                ElementsAre(LookAtFromDrudge("Warrior"), "StepWaitLastStepLayer DEFAULT DEFAULT",
                            "StepINodeAnimateState Warrior Dodge (instant)", "StepWait 0.3",
                            "StepWaitForNodeEvent Warrior Attack_Hit_End", "StepINodeAnimateState Warrior Dodge_End"));
    EXPECT_FALSE(LaneOf(LAYER::CHARACTER_1, {"StepHUDINodeTextInfoShow"}).empty()) << "the dodge notice on the attack lane";
    const auto defaultLane = lanes.Texts(LAYER::DEFAULT);
    EXPECT_THAT(defaultLane, Contains("StepWaitLastStepLayer CHARACTER_1 DEFAULT"));
    EXPECT_EQ(Health(*warrior), 14);
    EXPECT_FALSE(Holds(*warrior, kSunder));
    EXPECT_THAT(Notes({"Damaged"}), IsEmpty());
}

// What is tested: a strike on a dead, revivable unit disintegrates it, with no roll.
// Actions: the warrior is dead and revivable; the drudge shoots it with no draw scripted.
// Expected: the attack lane waits for the default lane, then for the blow, then 1 s; no turn,
// no dodge, no damage and no buff; the default lane waits for the attack lane.
TEST_F(SingleTargetExecuteTest, ACorpseIsDisintegratedWithoutARoll)
{
    warrior->Record().isRevivable = true;
    Kill(*warrior);
    ASSERT_TRUE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(warrior));
    SupportTests::DamageListener damages;

    ASSERT_TRUE(Strike(Build(drudge, shot, warrior), {}));

    const auto attackLane = LaneOf(LAYER::CHARACTER_1, {"StepINodeLookAt", "StepWaitLastStepLayer", "StepWaitForNodeEvent", "StepWait"});
    ASSERT_GE(attackLane.size(), 3u);
    EXPECT_EQ(attackLane[0], "StepWaitLastStepLayer DEFAULT DEFAULT");
    EXPECT_EQ(attackLane[1], "StepWaitForNodeEvent Warrior Attack_Hit");
    EXPECT_EQ(attackLane.back(), "StepWait 1");
    EXPECT_THAT(LaneOf(LAYER::CHARACTER_1, {"StepINodeLookAt", "StepINodeAnimateState"}), IsEmpty()) << "no turn, no dodge";
    EXPECT_THAT(lanes.Texts(LAYER::DEFAULT), Contains("StepWaitLastStepLayer CHARACTER_1 DEFAULT"));
    EXPECT_THAT(Notes({"Damaged"}), IsEmpty());
    EXPECT_FALSE(Holds(*warrior, kSunder));
}

// What is tested: a target that can no longer be targeted, or none at all, stops the attack
// before anything is played or paid.
// Actions: executions on a warrior killed for good, and one without a target.
// Expected: neither can execute; running them queues nothing on the attack lane and counts no use.
TEST_F(SingleTargetExecuteTest, AnUntargetableOrMissingTargetStopsTheAttackUnpaid)
{
    Kill(*warrior);
    ASSERT_FALSE(Cindral::Config::SearchINodeDestroyableConstraints::Targetable(warrior));
    auto onCorpse = Build(drudge, shot, warrior);
    auto bare = shot->GetBehaviourTask()->GetTaskAttackExecute();
    for (const auto& attack : {onCorpse, bare}) {
        ASSERT_NE(attack, nullptr);
        EXPECT_FALSE(attack->CanExecute());
        lanes.Clear();
        const int usesBefore = shot->GetData()->nbUseInFight;
        ASSERT_TRUE(Strike(attack, {}));
        EXPECT_THAT(lanes.Lane(LAYER::CHARACTER_1), IsEmpty());
        EXPECT_EQ(shot->GetData()->nbUseInFight, usesBefore) << "no use counted";
    }
}

// What is tested: the attack kinds that pay nothing play the same outcome, count no use and
// draw no counter-attack; a normal attack does both.
// Actions: the drudge shoots the warrior as a normal attack, a counter-attack and a special one.
// Expected: each lands the same hit; only the normal one counts a use and lets the warrior answer.
TEST_F(SingleTargetExecuteTest, FreeAttacksPlayTheSameOutcomeWithoutPaymentOrCounter)
{
    struct Row {
        TASK_ATTACK_TYPE type;
        bool paid;
    };
    for (const Row& row : {Row{TASK_ATTACK_TYPE::NORMAL, true}, Row{TASK_ATTACK_TYPE::COUNTER_ATTACK, false},
                           Row{TASK_ATTACK_TYPE::SPECIAL, false}}) {
        SCOPED_TRACE(static_cast<int>(row.type));
        warrior->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 14);
        warrior->GetBuffs() = Data::BuffContainer();
        AnswersWithStudy(*warrior);
        StandInCalls::Clear();
        lanes.Clear();
        const int usesBefore = shot->GetData()->nbUseInFight;

        ASSERT_TRUE(Strike(Build(drudge, shot, warrior, row.type), {P(60), P(100), Roll(3, 5, 4)}));

        EXPECT_EQ(Health(*warrior), 10);
        EXPECT_EQ(shot->GetData()->nbUseInFight, usesBefore + (row.paid ? 1 : 0));
        EXPECT_EQ(Answers().size(), row.paid ? 1u : 0u);
    }
}

// What is tested: where a shot that misses ends with nothing on its line: two units past the
// rule's reach; an owner without search points shoots from its centre.
// Actions: a sighted warrior (search points) aims high above the drudge, out of the room; a
// plain warrior (none) does the same.
// Expected: 7 units along the line from the first search point (reach 5); from the plain
// warrior's centre, with one warning.
TEST_F(SingleTargetExecuteTest, AMissedShotEndsAtTheWallOrPastTheReach)
{
    auto* spotter = Target("Spotter", 0, 2, "Entities/VexilWarriorSighted");
    ASSERT_NE(spotter, nullptr);
    Data::ISkill* spotterShot = Give(*spotter, "Test Single Target Shot");
    ASSERT_NE(spotterShot, nullptr);
    const auto points = spotter->GetSearchPoints();
    ASSERT_FALSE(points.empty());
    const glm::vec3 eye = points.front()->GetTransform().Position();
    auto probeAt = [&](Entities::INodeSkillable* owner, Data::ISkill* skill, glm::vec3 relative) {
        auto probe = std::make_shared<MissProbe>(owner, skill);
        auto info = Aim(owner, skill, drudge);
        info->targetRelativePoint = relative;
        probe->AddTargetInfo(info);
        return probe->MissPoint();
    };

    {
        SCOPED_TRACE("out of the room");
        const glm::vec3 high(0.0f, 200.0f, 0.0f);
        const glm::vec3 miss = probeAt(spotter, spotterShot, high);
        EXPECT_NEAR(glm::distance(miss, eye), 7.0f, 1e-3f);
        const glm::vec3 along = glm::normalize(drudge->GetPosition() + high - eye);
        EXPECT_NEAR(glm::dot(glm::normalize(miss - eye), along), 1.0f, 1e-4f);
    }
    {
        SCOPED_TRACE("no search points");
        // The warrior's model without its search points.
        Brasswick::Engine::GameObject* body = warrior->Get()->GetGameObject();
        for (const char* name : {"POINT_SEARCH_Eyes", "POINT_SEARCH_Shoulder"}) {
            if (Brasswick::Engine::GameObject* point = body->FindChild(name)) Brasswick::Engine::GameObject::DestroyImmediate(point);
        }
        ASSERT_TRUE(warrior->GetSearchPoints().empty());
        Data::ISkill* warriorShot = Give(*warrior, "Test Single Target Shot");
        const glm::vec3 high(0.0f, 200.0f, 0.0f);
        LogCapture log;
        const glm::vec3 miss = probeAt(warrior, warriorShot, high);
        EXPECT_NEAR(glm::distance(miss, warrior->GetCenterPosition()), 7.0f, 1e-3f);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Warrior", "search point"}), 1);
    }
}

} // namespace
} // namespace SingleTargetTests
