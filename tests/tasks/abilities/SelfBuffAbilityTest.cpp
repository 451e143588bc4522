#include "tasks/abilities/AbilityFixture.h"

#include "data/BuffEnhancedPrismShield.h"
#include "data/BuffShield.h"
#include "data/BuffUpdateArmorEnergicalMax.h"
#include "data/BuffUpdateArmorPhysicalMax.h"
#include "data/Skill.h"
#include "data/SkillContainer.h"
#include "data/SkillInstance.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "grid/AreaRange.h"
#include "helpers/QueryStandIns.h"
#include "entities/ColorConstant.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "tasks/abilities/TaskSkillDefensiveProtocolPrepare.h"
#include "tasks/abilities/TaskSkillPrismFieldGeneratorExecute.h"
#include "tasks/abilities/TaskSkillPrismFieldGeneratorPrepare.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "grid/TargetDestroyableSearch.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDObjectHide.h"
#include "timelines/StepHUDObjectShow.h"
#include "platform/render/Decal.h"
#include "ui/hud/HUDRadiusNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace AbilityTests::SelfBuffTests {

using ::testing::ElementsAre;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillDefensiveProtocolPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillPrismFieldGeneratorExecute;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillPrismFieldGeneratorPrepare;
using ARMOR = Entities::EntityLife::TYPE;

class SelfBuffAbilityTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        physical = content.Named<Data::BuffUpdateArmorPhysicalMax>("BuffUpdateArmorPhysicalMax_DefensiveProtocol");
        energy = content.Named<Data::BuffUpdateArmorEnergicalMax>("BuffUpdateArmorEnergicalMax_DefensiveProtocol");
        shield = content.Named<Data::BuffShield>("BuffShield_PrismField");
        ASSERT_TRUE(physical && energy && shield);
    }
    void RunToEnd(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(std::move(task)));
        PlayOut();
    }
    // The armour text as Shown reads it, built from the gains the content gives.
    static std::string ArmorText(std::optional<int> physicalGain, std::optional<int> energyGain)
    {
        const std::string line1 = physicalGain ? "+" + std::to_string(*physicalGain) + " physical armour" : "";
        const std::string line2 = energyGain ? "+" + std::to_string(*energyGain) + " energy armour" : "";
        return "Text Aldren -1.0 | " + line1 + " |  | " + line2 + " | ";
    }
    // The entries of the execution from the payment to its closing wait, without the notes.
    static std::vector<std::string> FromPayment(const std::vector<std::string>& played)
    {
        const int paid = IndexOf(played, "Paid");
        std::vector<std::string> out;
        if (paid < 0) return out;
        for (std::size_t i = static_cast<std::size_t>(paid); i < played.size(); ++i) {
            const std::string& entry = played[i];
            if (entry.rfind("Trigger", 0) == 0 || entry.rfind("Wait", 0) == 0 || entry.rfind("Effect", 0) == 0 ||
                entry.rfind("Text Aldren -1.0 | +", 0) == 0 || entry == "Paid") {
                out.push_back(entry);
            }
            if (entry == "Wait 3") break;
        }
        return out;
    }
    std::vector<std::shared_ptr<Data::BuffShield>> Shields() const
    {
        std::vector<std::shared_ptr<Data::BuffShield>> held;
        for (const auto& buff : commander->GetBuffs().GetList()) {
            if (auto typed = std::dynamic_pointer_cast<Data::BuffShield>(buff)) held.push_back(typed);
        }
        return held;
    }

    std::shared_ptr<Data::BuffUpdateArmorPhysicalMax> physical;
    std::shared_ptr<Data::BuffUpdateArmorEnergicalMax> energy;
    std::shared_ptr<Data::BuffShield> shield;
};

// What is tested: the defensive protocol previews both armour gains over the owner in their
// armour colours, kept until hidden; the bar's execute command pays first (both maxima raised),
// then plays the repaired trigger, its wait, the effect, the same text (still kept) and the
// closing wait. Expected: that preview and sequence; one use.
TEST_F(SelfBuffAbilityTest, TheDefensiveProtocolPreviewsAndRaisesBothArmourMaxima)
{
    const int physicalBefore = commander->GetLife()->GetMax(ARMOR::ARMOR_PHYSICAL);
    const int energyBefore = commander->GetLife()->GetMax(ARMOR::ARMOR_ENERGETIC);
    auto aim = Start<TaskSkillDefensiveProtocolPrepare>("Defensive Protocol");
    ASSERT_NE(aim, nullptr);
    const auto preview = Shown(kept);
    EXPECT_GE(IndexOf(preview, "StepHUDINodeSelectOrbdrone Aldren"), 0) << ::testing::PrintToString(preview);
    EXPECT_GE(IndexOf(preview, ArmorText(physical->armorMelee, energy->armorEnergical)), 0) << ::testing::PrintToString(preview);
    for (const auto& text : Of<TextInfo>(kept)) {
        if (text->GetLine1().empty() || text->GetLine1().find("armour") == std::string::npos) continue;
        EXPECT_EQ(text->GetColor1(), Entities::ColorConstant::armorPhysical);
        EXPECT_EQ(text->GetColor2(), Entities::ColorConstant::armorEnergetic);
    }

    const auto played = Shown(ExecuteFromBar());
    const std::string centre = LaneReader::Vector(commander->GetCenterPosition());
    EXPECT_THAT(FromPayment(played),
                ElementsAre("Paid", "Trigger Aldren Repaired", "Wait 0.5", "Effect genericBuffAdded at " + centre,
                            ArmorText(physical->armorMelee, energy->armorEnergical), "Wait 3"))
        << ::testing::PrintToString(played);
    EXPECT_LT(IndexOf(played, "StepHUDINodeUnSelectOrbdrone Aldren"), IndexOf(played, "Paid"));
    EXPECT_EQ(commander->GetLife()->GetMax(ARMOR::ARMOR_PHYSICAL), physicalBefore + physical->armorMelee);
    EXPECT_EQ(commander->GetLife()->GetMax(ARMOR::ARMOR_ENERGETIC), energyBefore + energy->armorEnergical);
    EXPECT_EQ(Uses(), 1);
}

// What is tested: a protocol whose skill lacks the energy buff is one content error naming the
// skill per read; its text keeps the physical line and leaves the energy line empty, and the
// rest runs and pays. Expected: the errors; that text; the physical maximum raised; one use.
TEST_F(SelfBuffAbilityTest, AProtocolWithoutItsEnergyBuffIsAContentErrorAndStillRuns)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    const std::string name = "Test Ability Protocol Physical Only";
    const int physicalBefore = commander->GetLife()->GetMax(ARMOR::ARMOR_PHYSICAL);
    auto aim = Start<TaskSkillDefensiveProtocolPrepare>(name);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {name, "BuffUpdateArmorEnergicalMax"}), 1);
    EXPECT_EQ(aim->GetGains().buffArmorEner, nullptr);
    const auto played = Shown(ExecuteFromBar());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {name, "BuffUpdateArmorEnergicalMax"}), 2)
        << "the execution reads the skill again";
    EXPECT_GE(IndexOf(played, ArmorText(physical->armorMelee, std::nullopt)), 0) << ::testing::PrintToString(played);
    EXPECT_GE(IndexOf(played, "Wait 3"), 0);
    EXPECT_EQ(commander->GetLife()->GetMax(ARMOR::ARMOR_PHYSICAL), physicalBefore + physical->armorMelee);
    EXPECT_EQ(Uses(), 1);
}

// What is tested: the prism field's aim hides its disc, then shows it at the owner's centre at
// twice the rule's reach across, and shows the searched cells. Expected: the hide before the
// show; the disc's prefab, place and scale; the cells are the search's, lit in the shield colour.
TEST_F(SelfBuffAbilityTest, ThePrismFieldShowsItsReachAroundTheOwner)
{
    auto* shapes = scene->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>();
    shapes->prefabShieldRadius = "HUD/ShieldRadius";
    auto aim = Start<TaskSkillPrismFieldGeneratorPrepare>("Prism Field");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetSearch(), nullptr);
    const auto preview = Shown(kept);
    const int hidden = IndexOf(preview, "StepHUDObjectHide Shield");
    ASSERT_GE(hidden, 0) << ::testing::PrintToString(preview);
    const auto discs = Of<Cindral::Dungeon::Timelines::StepHUDObjectShow>(kept);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->GetId(), "Shield");
    const auto hide = Of<Cindral::Dungeon::Timelines::StepHUDObjectHide>(kept);
    ASSERT_FALSE(hide.empty());
    EXPECT_LT(std::find(kept.begin(), kept.end(), hide.front()) - kept.begin(),
              std::find(kept.begin(), kept.end(), discs[0]) - kept.begin())
        << "the disc is hidden before it is shown";
    EXPECT_EQ(discs[0]->GetPrefab(), shapes->prefabShieldRadius);
    EXPECT_EQ(discs[0]->GetPosition(), commander->GetCenterPosition());
    const float across = 2.0f * used->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo()->GetAreaRange()->GetRange().Max();
    EXPECT_EQ(discs[0]->GetScale(), glm::vec3(across, 1.0f, across));
    const auto cells = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_FALSE(cells[0]->GetNodes().empty());
    EXPECT_EQ(cells[0]->GetNodes(), aim->GetSearch()->GetNodes());
    ASSERT_FALSE(cells[0]->GetShown().empty());
    for (const auto& [node, cell] : cells[0]->GetShown()) {
        ASSERT_TRUE(cell && cell->projection);
        EXPECT_EQ(cell->projection->color, Entities::ColorConstant::shieldColor);
    }
}

// What is tested: the shield the field gives is a clone of the template strengthened by the
// owner's enhanced prism shields, counted down on the timeline; the template keeps its amount;
// a second use replaces the held shield. Table: without, then with, the enhancement.
TEST_F(SelfBuffAbilityTest, ThePrismFieldShieldGrowsWithTheEnhancementAndReplacesTheHeldOne)
{
    auto enhancement = content.Named<Data::BuffEnhancedPrismShield>("BuffEnhancedPrismShield_Focused");
    ASSERT_NE(enhancement, nullptr);
    const int templateAmount = shield->shieldAmount;
    struct Case {
        const char* name;
        bool enhanced;
    };
    for (const Case& row : {Case{"plain", false}, Case{"enhanced", true}}) {
        SCOPED_TRACE(row.name);
        if (row.enhanced) RunToEnd(std::make_shared<Cindral::Dungeon::Buffs::Tasks::TaskINodeBuffableAdd>(commander, enhancement));
        Data::ISkill* skill = Give("Prism Field");
        ASSERT_NE(skill, nullptr);
        const int usesBefore = skill->GetData()->nbUseTotal;
        RunToEnd(std::make_shared<TaskSkillPrismFieldGeneratorExecute>(commander, skill));
        const auto held = Shields();
        ASSERT_EQ(held.size(), 1u) << "a new shield replaces the held one";
        EXPECT_EQ(held[0]->shieldAmount, templateAmount + (row.enhanced ? enhancement->strength : 0));
        EXPECT_EQ(held[0]->decreaseBehaviour, Data::Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN);
        EXPECT_EQ(shield->shieldAmount, templateAmount) << "the template is never changed";
        EXPECT_EQ(skill->GetData()->nbUseTotal, usesBefore + 1);
    }
}

// What is tested: a prism field used by an owner that holds no buffs (a turret): nothing to give
// the shield to. Expected: no shield anywhere, the template unchanged, no fault, and the use still
// paid by the base execution.
TEST_F(SelfBuffAbilityTest, ThePrismFieldOfAnOwnerHoldingNoBuffsGivesNothingAndIsPaid)
{
    auto* turret = scene->CreateGameObject("Turret")->AddComponent<QueryTests::Turret>();
    const auto asset = content.Named<Data::Skill>("Prism Field");
    ASSERT_NE(asset, nullptr);
    auto skill = std::make_shared<Data::SkillInstance>(asset, false);
    skill->Initialize(nullptr, turret);
    turret->GetSkills().Add(skill);
    turret->GetSkills().Enable(skill);
    const int templateAmount = shield->shieldAmount;
    RunToEnd(std::make_shared<TaskSkillPrismFieldGeneratorExecute>(turret, skill.get()));
    EXPECT_EQ(skill->GetData()->nbUseTotal, 1) << "the use is paid";
    EXPECT_TRUE(Shields().empty()) << "the shield goes to nobody else";
    EXPECT_EQ(shield->shieldAmount, templateAmount);
    // The stage has no mission interface: the turn order's redraw says so, nothing else errs.
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {}) -
                  log.Count(Brasswick::Engine::LogType::Error, {"StepUITurnEntitiesRefresh", "screen UITurnEntities"}),
              0)
        << log.Text();
}

} // namespace AbilityTests::SelfBuffTests
