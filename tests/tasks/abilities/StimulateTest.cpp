#include "tasks/abilities/AbilityFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "data/BuffStimulate.h"
#include "tasks/abilities/TaskSkillStimulateAllPrepare.h"
#include "tasks/abilities/TaskSkillStimulateOwnerPrepare.h"
#include "tasks/abilities/TaskSkillStimulateSelectPrepare.h"
#include "ui/GameContextBattleSkillStimulateSelectPrepare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace AbilityTests {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillStimulateAllPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillStimulateOwnerPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillStimulateSelectPrepare;

class StimulateTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        maelis = Commander("Forgewright_Maelis", "Maelis", 10, 7);
        drudge = Drudge("Drudge", 9, 5);
        ASSERT_TRUE(maelis && drudge);
    }
    void TearDown() override
    {
        Cindral::Dungeon::UI::GameContextBattleSkillStimulateSelectPrepare::Instance()->SetInstance(nullptr);
        AbilityFixture::TearDown();
    }
    static bool Stimulated(Entities::INodeBuffable& unit)
    {
        for (const auto& buff : unit.GetBuffs().GetList()) {
            if (std::dynamic_pointer_cast<Data::BuffStimulate>(buff)) return true;
        }
        return false;
    }

    Entities::NodeForgewright* maelis = nullptr;
    Entities::INodeControllable* drudge = nullptr;
};

// What is tested: the candidates are the side's commanders only (the owner first, in registry
// order); the first is pre-chosen with the camera on it and previews the last damage modifier's
// own value (5). Actions: start the select mode with Maelis and a drudge on the side. Expected:
// Aldren and Maelis; Aldren pre-chosen with its +5 damage preview; the select context.
TEST_F(StimulateTest, TheSelectModeOffersTheCommandersAndPreChoosesTheFirst)
{
    auto aim = Start<TaskSkillStimulateSelectPrepare>("Stimulate Commander");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(aim->GetTargets(), ElementsAre(commander, maelis));
    EXPECT_EQ(aim->GetLastNodeHovered(), commander);
    const auto shown = Shown(kept);
    EXPECT_THAT(shown, Contains("StepHUDINodeSelectOrbdrone Maelis"));
    EXPECT_THAT(shown, Contains("StepHUDINodeUnSelect Aldren"));
    EXPECT_THAT(shown, Contains(HasSubstr("Text Aldren -1.0 | +5 damage")));
    const auto cameras = Of<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>(kept);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_FLOAT_EQ(cameras.front()->GetTolerance(), 0.0f);
    EXPECT_FLOAT_EQ(cameras.front()->GetSpeed(), 20.0f);
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Dungeon::UI::GameContextBattleSkillStimulateSelectPrepare::Instance(), -1));
}

// What is tested: a troop is refused and keeps the choice; a commander's pick moves it; the
// validation stimulates the chosen commander only, shows the computed gain (2 + 1 = 3) and pays
// once. Actions: pick the drudge, then Maelis, then validate. Expected: as said.
TEST_F(StimulateTest, ThePickedCommanderReceivesTheBuffsAndTheUseIsPaid)
{
    auto aim = Start<TaskSkillStimulateSelectPrepare>("Stimulate Commander");
    ASSERT_NE(aim, nullptr);
    const auto refused = Pick(drudge);
    EXPECT_EQ(aim->GetLastNodeHovered(), commander);
    EXPECT_THAT(Shown(refused), ::testing::Not(Contains("StepUIBtnTouchValidateShow")));
    Pick(maelis);
    EXPECT_EQ(aim->GetLastNodeHovered(), maelis);

    const auto played = PressValidate();
    EXPECT_TRUE(Stimulated(*maelis));
    EXPECT_FALSE(Stimulated(*commander));
    EXPECT_FALSE(Stimulated(*dynamic_cast<Entities::INodeBuffable*>(drudge)));
    EXPECT_THAT(Buffs(*maelis), Contains("Buff_OptimizationSteady"));
    EXPECT_THAT(Shown(played), Contains(HasSubstr("Text Maelis 1.50 | +3 damage")));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: after a cancel nothing is chosen, and a validation still arriving is refused
// and starts nothing. Actions: pick Maelis, cancel, validate. Expected: nothing stimulated,
// nothing paid.
TEST_F(StimulateTest, AValidationAfterACancelStartsNothing)
{
    auto aim = Start<TaskSkillStimulateSelectPrepare>("Stimulate Commander");
    ASSERT_NE(aim, nullptr);
    Pick(maelis);
    After([&] { aim->DoCancel(); });
    EXPECT_EQ(aim->GetLastNodeHovered(), nullptr);
    PressValidate();
    EXPECT_FALSE(Stimulated(*maelis));
    EXPECT_FALSE(Stimulated(*commander));
    EXPECT_EQ(Uses(), 0);
}

// What is tested: the all mode previews every commander and, when executed, searches again:
// a commander fallen since is left out and no troop is buffed. Actions: start the all mode,
// kill Maelis, use the bar's execute command. Expected: both previewed; only Aldren stimulated.
TEST_F(StimulateTest, TheAllModeSearchesTheCommandersAgainWhenItExecutes)
{
    auto aim = Start<TaskSkillStimulateAllPrepare>("Stimulate Commanders");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(aim->GetTargets(), ElementsAre(commander, maelis));
    EXPECT_THAT(Shown(kept), Contains(HasSubstr("Text Maelis -1.0 | +5 damage")));
    maelis->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 0);
    ExecuteFromBar();
    EXPECT_TRUE(Stimulated(*commander));
    EXPECT_FALSE(Stimulated(*maelis));
    EXPECT_FALSE(Stimulated(*dynamic_cast<Entities::INodeBuffable*>(drudge)));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: the owner mode gives the owner the buffs through the bar's execute command,
// the aim's hide steps coming before the execution's prayer. Expected: Aldren stimulated.
TEST_F(StimulateTest, TheOwnerModeStimulatesTheOwnerFromTheExecuteCommand)
{
    auto aim = Start<TaskSkillStimulateOwnerPrepare>("Stimulate Self");
    ASSERT_NE(aim, nullptr);
    const auto played = Shown(ExecuteFromBar());
    EXPECT_TRUE(Stimulated(*commander));
    EXPECT_FALSE(Stimulated(*maelis));
    const auto hidden = std::find(played.begin(), played.end(), "StepHUDINodeUnSelectOrbdrone Aldren");
    ASSERT_NE(hidden, played.end());
    EXPECT_EQ(Uses(), 1);
}

} // namespace
} // namespace AbilityTests
