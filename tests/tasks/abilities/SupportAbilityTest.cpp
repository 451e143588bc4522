#include "tasks/abilities/AbilityFixture.h"

#include "data/BuffAcid.h"
#include "data/BuffBurn.h"
#include "data/BuffDamageMinimum.h"
#include "data/BuffZorrikMovement.h"
#include "tasks/abilities/TaskSkillCleansePrepare.h"
#include "tasks/abilities/TaskSkillTallowainHealPrepare.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "ui/contexts/GameContextBattleSkillCleanse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace AbilityTests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillCleansePrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillTallowainHealPrepare;

class SupportAbilityTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        maelis = Commander("Forgewright_Maelis", "Maelis", 10, 7);
        ASSERT_NE(maelis, nullptr);
    }
    void TearDown() override
    {
        Cindral::Dungeon::UI::GameContextBattleSkillCleanse::Instance()->SetInstance(nullptr);
        AbilityFixture::TearDown();
    }
    template <class T>
    void Hold(Entities::INodeBuffable& unit, const std::string& buffName)
    {
        std::shared_ptr<Data::Buff> buff = content.Named<T>(buffName);
        ASSERT_NE(buff, nullptr) << buffName;
        RunToEnd(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskINodeBuffableAdd>(&unit, buff));
    }
    void RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
        PlayOut();
    }

    Entities::NodeForgewright* maelis = nullptr;
};

// What is tested: the Tallowain heal offers only the wounded units of the side, heals 3 whatever
// the asset says (its rule gives 6), clamped to the room left, and pays after the heal. Actions:
// wound Maelis by 1; start; pick the warrior (an enemy), then Maelis; validate. Expected: only
// Maelis offered; the enemy refused; Maelis back to full (+1); one use paid.
TEST_F(SupportAbilityTest, TheTallowainHealMendsAWoundedAllyByThreeAtMost)
{
    Wound(*maelis, 1);
    auto aim = Start<TaskSkillTallowainHealPrepare>("Tallowain Heal");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(aim->GetTargets(), ElementsAre(maelis));
    Pick(warrior);
    EXPECT_EQ(aim->GetLastNodeHovered(), nullptr);
    const auto shown = Shown(Pick(maelis));
    EXPECT_THAT(shown, Contains(HasSubstr("Text Maelis -1.0 |  | +3 repaired")));
    const int full = maelis->GetLife()->GetMax(Entities::EntityLife::TYPE::HEALTH);
    PressValidate();
    EXPECT_EQ(Health(*maelis), full);
    EXPECT_EQ(Uses(), 1);
}

// What is tested: a validation that arrives after a cancel heals nobody and costs nothing (a
// crash before: the execution was built without a target). Actions: wound Maelis, pick her,
// cancel, validate. Expected: no heal, no use.
TEST_F(SupportAbilityTest, AHealValidatedAfterACancelStartsNothing)
{
    Wound(*maelis, 2);
    auto aim = Start<TaskSkillTallowainHealPrepare>("Tallowain Heal");
    ASSERT_NE(aim, nullptr);
    Pick(maelis);
    After([&] { aim->DoCancel(); });
    const int before = Health(*maelis);
    PressValidate();
    EXPECT_EQ(Health(*maelis), before);
    EXPECT_EQ(Uses(), 0);
}

// What is tested: the cleanse offers only holders of burn, acid or slowing, and takes all of
// them off the chosen unit while other buffs stay, paying after. Actions: Maelis holds two
// burns, an acid, a slowing and a weakening; start, pick, validate. Expected: only Maelis
// offered; only the weakening left.
TEST_F(SupportAbilityTest, TheCleanseTakesOffBurnsAcidAndSlowingOnly)
{
    Hold<Data::BuffBurn>(*maelis, "BuffBurn_Embers");
    Hold<Data::BuffBurn>(*maelis, "BuffBurn_Embers");
    Hold<Data::BuffAcid>(*maelis, "BuffAcid_Corrosion");
    Hold<Data::BuffZorrikMovement>(*maelis, "BuffZorrikMovement_Mire");
    Hold<Data::BuffDamageMinimum>(*maelis, "BuffDamageMinimum_Weakened");
    const auto before = Buffs(*maelis);
    ASSERT_THAT(before, Contains("BuffDamageMinimum_Weakened"));
    auto aim = Start<TaskSkillCleansePrepare>("Cleanse");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(aim->GetTargets(), ElementsAre(maelis));
    Pick(maelis);
    const auto shown = Shown(PressValidate());
    EXPECT_THAT(Buffs(*maelis), ElementsAre("BuffDamageMinimum_Weakened"));
    EXPECT_THAT(shown, Contains(HasSubstr("Text Maelis 1.50 | Cleansed")));
    EXPECT_EQ(Uses(), 1);
}

} // namespace
} // namespace AbilityTests
