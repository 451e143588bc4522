#include "tasks/abilities/AbilityFixture.h"

#include "data/AttributeDamage.h"
#include "data/BuffBattlefieldOptimization.h"
#include "data/BuffBurn.h"
#include "data/BuffDefensiveMatrix.h"
#include "data/SkillBehaviourTargetBuffable.h"
#include "entities/ColorConstant.h"
#include "support/LogCapture.h"
#include "tasks/abilities/TaskSkillDefensiveMatrixPrepare.h"
#include "tasks/abilities/TaskSkillHealingClawPrepare.h"
#include "tasks/abilities/TaskSkillKyrathiRestorationProtocolPrepare.h"
#include "tasks/abilities/TaskSkillOptimizationOfBattlefiedPrepare.h"
#include "tasks/abilities/TaskSkillTendrachRepairPrepare.h"
#include "tasks/abilities/TaskSkillVisorathPrepare.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"
#include "ui/contexts/GameContextBattleSkillCleanse.h"
#include "ui/contexts/GameContextBattleSkillStimulateSelectPrepare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <limits>
#include <ostream>

namespace AbilityTests {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace Cindral::Dungeon::Abilities::Tasks;
using AnyAim = Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillPrepare;

class AllyAbilityFixture : public AbilityFixture {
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
        Cindral::Dungeon::UI::GameContextBattleSkillStimulateSelectPrepare::Instance()->SetInstance(nullptr);
        AbilityFixture::TearDown();
    }
    // The single-target aim's pick of Maelis, then the validation; the validation's steps.
    std::vector<std::string> AimAtAndValidate(Entities::INodeDestroyable* unit)
    {
        After([&] { Units()->OnSelected.Invoke(unit); });
        return Shown(PressValidate());
    }
    std::vector<std::shared_ptr<Data::BuffDefensiveMatrix>> Protections(Entities::INodeBuffable& unit)
    {
        std::vector<std::shared_ptr<Data::BuffDefensiveMatrix>> held;
        for (const auto& buff : unit.GetBuffs().GetList()) {
            if (auto protection = std::dynamic_pointer_cast<Data::BuffDefensiveMatrix>(buff)) held.push_back(protection);
        }
        return held;
    }

    Entities::NodeForgewright* maelis = nullptr;
};

class AllyAimAbilityTest : public AllyAbilityFixture {};

// What is tested: the healing claw aims with the ally colours and line, marks no candidate,
// previews the rule's whole range and heals one number drawn in it, paying first; on another
// unit the target plays its repaired trigger. Actions: wound Maelis by 5; aim, pick her,
// validate. Expected: "+2-3 repaired" on her health line; 2 or 3 regained; the payment before
// the owner's first turn.
TEST_F(AllyAimAbilityTest, TheHealingClawPreviewsItsRangeAndHealsOneDraw)
{
    Wound(*maelis, 5);
    const int before = Health(*maelis);
    auto aim = Start<TaskSkillHealingClawPrepare>("Healing Claw");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetGridNodeRadiusColor(), Entities::ColorConstant::gridNodeAllyColor);
    EXPECT_EQ(aim->GetAimMaterial(), "Materials/HUD/LineAimTargetAlly");
    EXPECT_THAT(Shown(kept), Not(Contains("StepHUDINodeSelect Maelis")));
    ASSERT_NE(aim->GetTargetInfo(maelis), nullptr);
    const auto preview = Shown(After([&] { Units()->OnSelected.Invoke(maelis); }));
    EXPECT_THAT(preview, Contains("Text Maelis -1.0 |  | +2-3 repaired |  | "));

    const auto played = Shown(PressValidate());
    const int gained = Health(*maelis) - before;
    EXPECT_TRUE(gained == 2 || gained == 3) << gained;
    EXPECT_THAT(played, Contains("Trigger Aldren Repair"));
    EXPECT_THAT(played, Contains("Trigger Maelis Repaired"));
    EXPECT_LT(IndexOf(played, "Paid"), IndexOf(played, "LookAt Aldren"));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: a claw on the owner itself plays no repaired trigger. Actions: wound Aldren,
// aim at Aldren, validate. Expected: the owner's repair only.
TEST_F(AllyAimAbilityTest, AClawOnItselfPlaysNoRepairedTrigger)
{
    Wound(*commander, 5);
    auto aim = Start<TaskSkillHealingClawPrepare>("Healing Claw");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetTargetInfo(commander), nullptr);
    const auto played = AimAtAndValidate(commander);
    EXPECT_THAT(played, Contains("Trigger Aldren Repair"));
    EXPECT_THAT(played, Not(Contains("Trigger Aldren Repaired")));
}

// What is tested: the Tendrach repair heals once and ends the skill once, from its execute
// template (through the aim's use) and from its attack template (through the attack). Actions:
// wound Maelis by 5; aim, pick, validate; per skill. Expected: 2 or 3 regained, the arm's
// trigger and sound, one use paid.
TEST_F(AllyAimAbilityTest, TheTendrachRepairHealsOnceFromEitherTemplate)
{
    for (const char* name : {"Tendrach Repair", "Tendrach Repair Arm"}) {
        SCOPED_TRACE(name);
        Wound(*maelis, 5);
        const int before = Health(*maelis);
        auto aim = Start<TaskSkillTendrachRepairPrepare>(name);
        ASSERT_NE(aim, nullptr);
        const auto played = AimAtAndValidate(maelis);
        const int gained = Health(*maelis) - before;
        EXPECT_TRUE(gained == 2 || gained == 3) << gained;
        EXPECT_THAT(played, Contains("Trigger Aldren Attack_Tendrach"));
        EXPECT_THAT(played, Contains("Sound event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach on Aldren"));
        EXPECT_EQ(Uses(), 1);
        EXPECT_NE(Bar(), nullptr) << "the skill end gave the unit its control back";
        BlackboxManager::ClearBlackboxRoutine();
        PlayOut();
    }
}

// What is tested: a claw whose rule has no value is a content error naming the skill; the aim
// previews nothing and the heal restores nothing. Actions: wound Maelis; aim the valueless test
// claw at her and validate. Expected: one error; no repair text; her health unchanged.
TEST_F(AllyAimAbilityTest, AClawWithoutAValueIsAContentErrorAndHealsNothing)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    Wound(*maelis, 5);
    const int before = Health(*maelis);
    auto aim = Start<TaskSkillHealingClawPrepare>("Test Ability Claw Valueless");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Ability Claw Valueless", "no value"}), 1);
    ASSERT_NE(aim->GetTargetInfo(maelis), nullptr);
    const auto preview = Shown(After([&] { Units()->OnSelected.Invoke(maelis); }));
    EXPECT_EQ(IndexOf(preview, "Text Maelis"), -1);
    PressValidate();
    EXPECT_EQ(Health(*maelis), before);
}

// What is tested: the Kyrathi restoration previews and heals the owner 3 whatever the asset's
// rule (6), through the bar's execute command. Actions: wound Aldren by 5; start; execute.
// Expected: "+3 repaired" over Aldren; 3 regained.
TEST_F(AllyAimAbilityTest, TheKyrathiRestorationHealsTheOwnerThree)
{
    Wound(*commander, 5);
    const int before = Health(*commander);
    auto aim = Start<TaskSkillKyrathiRestorationProtocolPrepare>("Kyrathi Restoration Protocol");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(Shown(kept), Contains("Text Aldren -1.0 |  | +3 repaired |  | "));
    const auto played = Shown(ExecuteFromBar());
    EXPECT_EQ(Health(*commander) - before, 3);
    EXPECT_THAT(played, Contains(HasSubstr("Effect healKyrathi")));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: the defensive matrix binds each protection of the list to the chosen unit
// and gives the owner clones counting down by the timeline whatever the template says; the
// list's other buff goes to nobody; a protected unit is refused afterwards, another one can be
// protected too. Actions: protect Maelis; aim again. Expected: two clones naming Maelis,
// TIMELINE_TURN; Maelis no longer a candidate; the drudge still one.
TEST_F(AllyAimAbilityTest, TheDefensiveMatrixGivesTheOwnerBoundProtections)
{
    Entities::NodeForgewright* other = Commander("Forgewright_Aldren", "Corin", 11, 6);
    ASSERT_NE(other, nullptr);
    auto aim = Start<TaskSkillDefensiveMatrixPrepare>("Defensive Matrix");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetTargetInfo(maelis), nullptr);
    const auto played = AimAtAndValidate(maelis);
    const auto held = Protections(*commander);
    ASSERT_EQ(held.size(), 2u);
    for (const auto& protection : held) {
        EXPECT_EQ(protection->Target(), maelis);
        EXPECT_EQ(protection->decreaseBehaviour, Data::Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);
    }
    EXPECT_FLOAT_EQ(held.front()->dodgePercent, 20.0f);
    EXPECT_FLOAT_EQ(held.back()->dodgePercent, 35.0f);
    EXPECT_THAT(Buffs(*commander), Not(Contains("Buff_OptimizationSteady")));
    EXPECT_TRUE(Buffs(*maelis).empty());
    EXPECT_THAT(played, Contains("Line defensiveLine"));
    EXPECT_LT(IndexOf(played, "Paid"), IndexOf(played, "Trigger Aldren Interract"));

    auto again = Start<TaskSkillDefensiveMatrixPrepare>("Defensive Matrix");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetTargetInfo(maelis), nullptr) << "already protected";
    EXPECT_NE(again->GetTargetInfo(other), nullptr);
    AimAtAndValidate(other);
    EXPECT_EQ(Protections(*commander).size(), 4u) << "a second unit protected, a second pair of buffs";
}

// What is tested: the Visorath protects like the matrix, plays its sound and shows the last
// bound dodge chance (35) over the owner for 1.3 s. Actions: aim at Maelis and validate.
// Expected: two protections; the sound; the text.
TEST_F(AllyAimAbilityTest, TheVisorathShowsTheLastBoundDodgeChance)
{
    auto aim = Start<TaskSkillVisorathPrepare>("Visorath");
    ASSERT_NE(aim, nullptr);
    const auto played = AimAtAndValidate(maelis);
    EXPECT_EQ(Protections(*commander).size(), 2u);
    EXPECT_THAT(played, Contains("Sound event:/UI/UI_ARMES_et_UTILITIES/M_UI_USE_Visorath on Aldren"));
    EXPECT_THAT(played, Contains("Text Aldren 1.30 |  |  |  | +35% dodge"));
    EXPECT_EQ(Uses(), 1);
}

// What is tested: the optimisation gives the target every buff of the list and shows the
// optimisation buff's computed gains truncated (7.9 reads 7), the other buff changing nothing
// shown. Actions: aim at Maelis and validate. Expected: both buffs on Maelis; "+7 damage",
// "+5 critical chance"; paid last.
TEST_F(AllyAimAbilityTest, TheOptimisationGivesEveryBuffAndShowsTruncatedGains)
{
    auto aim = Start<TaskSkillOptimizationOfBattlefiedPrepare>("Battlefield Optimisation");
    ASSERT_NE(aim, nullptr);
    const auto played = AimAtAndValidate(maelis);
    EXPECT_THAT(Buffs(*maelis), ::testing::ElementsAre("BuffBattlefieldOptimization_Insight", "Buff_OptimizationSteady"));
    EXPECT_THAT(played, Contains("Text Maelis 1.50 | +7 damage |  | +5 critical chance | "));
    EXPECT_GT(IndexOf(played, "Paid"), IndexOf(played, "Wait 2.5"));
    EXPECT_EQ(Uses(), 1);
}

// A damage gain written into the optimisation buff, and the line it shows.
struct Gain {
    const char* what;
    float damage;
    const char* shown;
    bool warned;
};

std::ostream& operator<<(std::ostream& out, const Gain& gain)
{
    return out << gain.what;
}

class OptimisationGainTest : public AllyAbilityFixture, public ::testing::WithParamInterface<Gain> {};

// What is tested: a damage gain that is no number, infinite or beyond the int range shows a
// defined figure, with one warning naming the unit optimised. Actions: set the optimisation
// buff's damage gain, aim at Maelis and validate. Expected: the figure shown; the warning.
TEST_P(OptimisationGainTest, ABrokenGainShowsAHeldFigureWithOneWarning)
{
    const Gain& gain = GetParam();
    auto aim = Start<TaskSkillOptimizationOfBattlefiedPrepare>("Battlefield Optimisation");
    ASSERT_NE(aim, nullptr);
    const auto targets = used->Get<Data::SkillBehaviourTargetBuffable>();
    ASSERT_NE(targets, nullptr);
    int written = 0;
    for (const auto& buff : targets->GetBuffs()) {
        if (!std::dynamic_pointer_cast<Data::BuffBattlefieldOptimization>(buff)) continue;
        for (const auto& modifier : buff->GetModifiers()) {
            if (auto damage = std::dynamic_pointer_cast<Data::AttributeDamage>(modifier)) {
                damage->SetValue(gain.damage);
                ++written;
            }
        }
    }
    ASSERT_EQ(written, 1);
    LogCapture log;
    const auto played = AimAtAndValidate(maelis);
    EXPECT_THAT(played, Contains(HasSubstr(std::string("Text Maelis 1.50 | ") + gain.shown + " |  | +5 critical chance | ")));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"optimisation"}), gain.warned ? 1 : 0) << log.Text();
    if (gain.warned) {
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Maelis", "damage"}), 1) << log.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGain, OptimisationGainTest,
    ::testing::Values(Gain{"NaN", std::numeric_limits<float>::quiet_NaN(), "+0 damage", true},
                      Gain{"PlusInfinity", std::numeric_limits<float>::infinity(), "+2147483647 damage", true},
                      Gain{"Huge", 1e30f, "+2147483647 damage", true},
                      Gain{"Sound", 7.9f, "+7 damage", false}),
    [](const ::testing::TestParamInfo<Gain>& info) { return std::string(info.param.what); });

// The moment each ability pays: read off where the payment's refresh falls among the use's
// steps, before the owner's first animation or after the last wait.
struct Payment {
    const char* skill;
    bool first;
    // Readies the battle before the aim starts.
    std::function<void(AllyAbilityFixture&, Entities::NodeForgewright* owner, Entities::NodeForgewright* ally)> ready;
    // What the player does once the aim waits; the steps it queued.
    enum class USE { EXECUTE, VALIDATE, PICK_ALLY, AIM_AT_ALLY } use;
};

std::ostream& operator<<(std::ostream& out, const Payment& payment)
{
    return out << payment.skill;
}

class AbilityPaymentTest : public AllyAbilityFixture, public ::testing::WithParamInterface<Payment> {
protected:
    std::vector<std::string> Use(const Payment& payment)
    {
        switch (payment.use) {
        case Payment::USE::EXECUTE: return Shown(ExecuteFromBar());
        case Payment::USE::VALIDATE: return Shown(PressValidate());
        case Payment::USE::PICK_ALLY:
            Pick(maelis);
            return Shown(PressValidate());
        case Payment::USE::AIM_AT_ALLY: return AimAtAndValidate(maelis);
        }
        return {};
    }
};

void Nothing(AllyAbilityFixture&, Entities::NodeForgewright*, Entities::NodeForgewright*) {}
void WoundOwner(AllyAbilityFixture&, Entities::NodeForgewright* owner, Entities::NodeForgewright*)
{
    owner->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 2);
}
void WoundAlly(AllyAbilityFixture&, Entities::NodeForgewright*, Entities::NodeForgewright* ally)
{
    ally->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 2);
}

TEST_P(AbilityPaymentTest, PaysAtItsMoment)
{
    const Payment& payment = GetParam();
    if (std::string(payment.skill) == "Cleanse") {
        auto burn = content.Named<Data::BuffBurn>("BuffBurn_Embers");
        ASSERT_NE(burn, nullptr);
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskINodeBuffableAdd>(maelis, burn)));
        PlayOut();
    }
    payment.ready(*this, commander, maelis);
    ASSERT_NE(Start<AnyAim>(payment.skill), nullptr);
    const auto played = Use(payment);
    // A heal's repair refreshes the turn list too: the payment is the last refresh.
    int paid = -1;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (played[i] == "Paid") paid = static_cast<int>(i);
    }
    if (payment.first) paid = IndexOf(played, "Paid");
    ASSERT_GE(paid, 0) << ::testing::PrintToString(played);
    EXPECT_EQ(Uses(), 1);
    if (payment.first) {
        // The first of Aldren's own moves; his selection's triggers are not.
        int firstTurn = -1;
        for (std::size_t i = 0; i < played.size() && firstTurn < 0; ++i) {
            if (played[i].rfind("Trigger Aldren", 0) == 0 && played[i].rfind("Trigger Aldren Selection", 0) != 0) {
                firstTurn = static_cast<int>(i);
            }
        }
        const int look = IndexOf(played, "LookAt Aldren");
        if (look >= 0 && (firstTurn < 0 || look < firstTurn)) firstTurn = look;
        ASSERT_GE(firstTurn, 0) << ::testing::PrintToString(played);
        EXPECT_LT(paid, firstTurn) << ::testing::PrintToString(played);
    } else {
        int lastWait = -1;
        for (std::size_t i = 0; i < played.size(); ++i) {
            if (played[i].rfind("Wait ", 0) == 0) lastWait = static_cast<int>(i);
        }
        EXPECT_GT(paid, lastWait) << ::testing::PrintToString(played);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryAbility, AbilityPaymentTest,
    ::testing::Values(Payment{"Healing Claw", true, &WoundAlly, Payment::USE::AIM_AT_ALLY},
                      Payment{"Tendrach Repair", true, &WoundAlly, Payment::USE::AIM_AT_ALLY},
                      Payment{"Defensive Matrix", true, &Nothing, Payment::USE::AIM_AT_ALLY},
                      Payment{"Visorath", true, &Nothing, Payment::USE::AIM_AT_ALLY},
                      Payment{"Stimulate Self", false, &Nothing, Payment::USE::EXECUTE},
                      Payment{"Stimulate Commander", false, &Nothing, Payment::USE::VALIDATE},
                      Payment{"Stimulate Commanders", false, &Nothing, Payment::USE::EXECUTE},
                      Payment{"Tallowain Heal", false, &WoundAlly, Payment::USE::PICK_ALLY},
                      Payment{"Kyrathi Restoration Protocol", false, &WoundOwner, Payment::USE::EXECUTE},
                      Payment{"Battlefield Optimisation", false, &Nothing, Payment::USE::AIM_AT_ALLY},
                      Payment{"Cleanse", false, &Nothing, Payment::USE::PICK_ALLY}),
    [](const ::testing::TestParamInfo<Payment>& info) {
        std::string name;
        for (const char c : std::string(info.param.skill)) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
        return name;
    });

} // namespace
} // namespace AbilityTests
