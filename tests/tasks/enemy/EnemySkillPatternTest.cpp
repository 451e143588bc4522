#include "tasks/unitturn/SkillTaskBaseFixture.h"
#include "support/TestEnemyAbility.h"

#include "blackbox/BlackboxText.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace SkillTaskBaseTests {
namespace {

using EnemySkillPatternTest = SkillTaskBaseFixture;

std::string ClassOf(const UnitTurn::Tasks::ITaskNodeSkillable* task)
{
    return task ? Blackbox::BlackboxText::TypeName(typeid(*task)) : std::string("(none)");
}

// What is tested: the enemy abilities' aims are in the skill-task table under their own names, each
// the plain aiming base, and a skill asset naming one hands out fresh aims of that class.
// Actions: make every aim by name; give the drudge the test skill that names the shield's aim and ask it twice.
// Expected: each class by its name on the aiming base; two distinct aims of the shield's class set up
// with the drudge and the skill.
TEST_F(EnemySkillPatternTest, EnemyAimsLoadByNameOnTheAimingBase)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillLordReviveTargetPrepare", "TaskSkillLordHealAllPrepare", "TaskSkillShadowWalkPrepare",
                             "TaskSkillCrawlithWendriskPrepare", "TaskSkillSentinelJumpPrepare",
                             "TaskSkillRekindlingOrbPrepare", "TaskSkillUmbrathHourwellPrepare",
                             "TaskSkillUmbrathReviveTargetPrepare", "TaskSkillRavagerWeaponLoadPrepare",
                             "TaskSkillRavagerHeavyWeaponLoadPrepare", "TaskSkillDeflectionShieldPrepare"}) {
        SCOPED_TRACE(name);
        const auto aim = table.Create(name);
        ASSERT_NE(aim, nullptr);
        EXPECT_EQ(ClassOf(aim.get()), name);
        EXPECT_NE(dynamic_cast<UnitTurn::Tasks::TaskINodeSkillableSkillPrepare*>(aim.get()), nullptr);
    }

    Data::ISkill* skill = Give(*drudge, "Test Enemy Aim");
    ASSERT_NE(skill, nullptr);
    const Data::SkillBehaviourTask* tasks = skill->GetBehaviourTask();
    ASSERT_NE(tasks, nullptr);
    const auto first = tasks->GetTaskPrepare();
    const auto second = tasks->GetTaskPrepare();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    auto* aim = dynamic_cast<UnitTurn::Tasks::TaskINodeSkillableSkillPrepare*>(first.get());
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(ClassOf(aim), "TaskSkillDeflectionShieldPrepare");
    EXPECT_EQ(aim->GetNodeSkillable(), drudge);
    EXPECT_EQ(aim->GetSkill(), skill);
}

// What is tested: an attack-capable enemy ability answers the attack node the same whatever kind of
// attack it is told, and a later target replaces an earlier one.
// Actions: set each attack kind on a pay-first ability; hand it two targets.
// Expected: kind NONE and able to execute every time; the second target kept.
TEST_F(EnemySkillPatternTest, AnAttackAbilityIgnoresTheAttackKindAndKeepsTheLastTarget)
{
    Data::ISkill* skill = Give(*warrior, "Sample Rally Cry");
    ASSERT_NE(skill, nullptr);
    auto ability = std::make_shared<TestEnemyAbilityPayFirst>(warrior, skill);
    for (const TASK_ATTACK_TYPE type : {TASK_ATTACK_TYPE::SPECIAL, TASK_ATTACK_TYPE::OPPORTUNITY,
                                        TASK_ATTACK_TYPE::COUNTER_ATTACK, TASK_ATTACK_TYPE::NORMAL}) {
        SCOPED_TRACE(static_cast<int>(type));
        ability->SetAttackType(type);
        EXPECT_EQ(ability->GetAttackType(), TASK_ATTACK_TYPE::NONE);
        EXPECT_TRUE(ability->CanExecute());
    }
    const auto earlier = std::make_shared<Grids::TargetDestroyableInfo>(warrior, drudge);
    const auto later = std::make_shared<Grids::TargetDestroyableInfo>(warrior, drudge);
    ability->AddTargetInfo(earlier);
    ability->AddTargetInfo(later);
    EXPECT_EQ(ability->targetInfo, later);
}

// What is tested: an enemy ability pays exactly once, before or after its effect, whatever attack
// kind it was told, and a pay-first one that finds the wrong owner has paid and done nothing.
// Actions: per row, set the attack kind, run the ability of the row on its owner with 5 points a side.
// Expected: one use and the cost spent; the effect seeing the use already counted (pay first) or not
// yet (pay last); no effect for the drudge owner.
TEST_F(EnemySkillPatternTest, AnEnemyAbilityPaysExactlyOnceBeforeOrAfterItsEffect)
{
    struct Row {
        const char* what;
        bool payLast;
        bool warriorOwner;
        TASK_ATTACK_TYPE told;
        std::vector<int> usesSeenByEffect;
    };
    const std::vector<Row> rows{
        {"pay first, told special", false, true, TASK_ATTACK_TYPE::SPECIAL, {1}},
        {"pay first, told opportunity", false, true, TASK_ATTACK_TYPE::OPPORTUNITY, {1}},
        {"pay first, told counter-attack", false, true, TASK_ATTACK_TYPE::COUNTER_ATTACK, {1}},
        {"pay last, told special", true, true, TASK_ATTACK_TYPE::SPECIAL, {0}},
        {"pay first, owner of the wrong kind", false, false, TASK_ATTACK_TYPE::NORMAL, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Entities::NodeControllable* owner = row.warriorOwner ? static_cast<Entities::NodeControllable*>(warrior) : drudge;
        Data::ISkill* skill = Give(*owner, "Sample Rally Cry");
        ASSERT_NE(skill, nullptr);
        for (const auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
        std::vector<int> seen;
        if (row.payLast) {
            auto ability = std::make_shared<TestEnemyAbilityPayLast>(owner, skill);
            ability->SetAttackType(row.told);
            ASSERT_TRUE(Run(ability));
            seen = ability->usesSeenByEffect;
        } else {
            auto ability = std::make_shared<TestEnemyAbilityPayFirst>(owner, skill);
            ability->SetAttackType(row.told);
            ASSERT_TRUE(Run(ability));
            seen = ability->usesSeenByEffect;
        }
        EXPECT_EQ(seen, row.usesSeenByEffect);
        EXPECT_EQ(skill->GetData()->nbUseInTurn, 1);
        EXPECT_EQ(skill->GetData()->nbUseTotal, 1);
        EXPECT_EQ(owner->GetNodePlayer()->GetNodePlayerData()->tacticalPoint, 3) << "the rally cry costs 2";
    }
}

} // namespace
} // namespace SkillTaskBaseTests
