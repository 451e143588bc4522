#include "tasks/abilities/AbilityFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "data/BuffStimulate.h"
#include "tasks/abilities/TaskSkillStimulateAllPrepare.h"
#include "tasks/abilities/TaskSkillStimulateOwnerPrepare.h"
#include "tasks/abilities/TaskSkillStimulateSelectPrepare.h"
#include "ui/contexts/GameContextBattleSkillStimulateSelectPrepare.h"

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
    EXPECT_THAT(shown, Contains("Text Aldren -1.0 | +5 damage |  | +10 critical chance | +1.5 movement"));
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

// What is tested: the owner mode, run by the bar's execute command, hides the aim before its
// first step, then plays the execution in its order: the prayer, its wait, the sound on the
// owner, the owner's effect and gain text (computed values), the closing wait, the payment.
// Expected: that sequence; Aldren stimulated, Maelis not.
TEST_F(StimulateTest, TheOwnerModeStimulatesTheOwnerInItsOrder)
{
    auto aim = Start<TaskSkillStimulateOwnerPrepare>("Stimulate Self");
    ASSERT_NE(aim, nullptr);
    const auto played = Shown(ExecuteFromBar());
    EXPECT_TRUE(Stimulated(*commander));
    EXPECT_FALSE(Stimulated(*maelis));
    const int hidden = IndexOf(played, "StepHUDINodeUnSelectOrbdrone Aldren");
    const int prayer = IndexOf(played, "Trigger Aldren Praying");
    ASSERT_GE(hidden, 0);
    ASSERT_GT(prayer, hidden);
    std::vector<std::string> execution;
    for (std::size_t i = static_cast<std::size_t>(prayer); i < played.size(); ++i) {
        const std::string& entry = played[i];
        if (entry.rfind("Trigger", 0) == 0 || entry.rfind("Wait", 0) == 0 || entry.rfind("Sound", 0) == 0 ||
            entry.rfind("Effect", 0) == 0 || entry.rfind("Text", 0) == 0 || entry == "Paid") {
            execution.push_back(entry);
        }
    }
    const std::string centre = LaneReader::Vector(commander->GetCenterPosition());
    ASSERT_GE(execution.size(), 7u);
    EXPECT_THAT(std::vector<std::string>(execution.begin(), execution.begin() + 7),
                ElementsAre("Trigger Aldren Praying", "Wait 1.3", "Sound event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_NoiseReductor on Aldren",
                            "Effect genericBuffAdded at " + centre,
                            "Text Aldren 1.50 | +3 damage |  | +10 critical chance | +1.5 movement", "Wait 1.5", "Paid"));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: a stimulation whose skill holds no stimulation buff is a content error naming
// the skill; no gain text is shown, and the skill's buffs are still given. Actions: use the
// unbuffed test skill on oneself. Expected: errors naming it; no text over Aldren; the other
// buff on Aldren.
TEST_F(StimulateTest, ASkillWithoutTheStimulationBuffIsAContentErrorAndStillGivesItsBuffs)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    auto aim = Start<TaskSkillStimulateOwnerPrepare>("Test Ability Stimulate Unbuffed");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Ability Stimulate Unbuffed", "BuffStimulate"}), 1);
    const auto played = Shown(ExecuteFromBar());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Ability Stimulate Unbuffed", "BuffStimulate"}), 2)
        << "the execution reads the skill again";
    // Only the name the selection shows when the control comes back.
    const std::string name = "Text Aldren -1.0 | " + commander->GetName() + " |";
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [&](const std::string& entry) { return entry.rfind("Text Aldren", 0) == 0 && entry.rfind(name, 0) != 0; }),
              0)
        << ::testing::PrintToString(played);
    EXPECT_THAT(Buffs(*commander), Contains("Buff_OptimizationSteady"));
    EXPECT_EQ(Uses(), 1);
}

} // namespace
} // namespace AbilityTests
