#include "support/MarkStepText.h"
#include "tasks/abilities/AbilityFixture.h"

#include "data/Equipment.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInstance.h"
#include "entities/ColorConstant.h"
#include "framework/Libraries/ShapeLibrary.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/render/Decal.h"
#include "tasks/abilities/TaskSkillBlessAllPrepare.h"
#include "tasks/abilities/TaskSkillBlessPrepare.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDObjectShow.h"
#include "ui/hud/HUDRadiusNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace AbilityTests::BlessTests {

using ::testing::ElementsAre;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillBlessAllPrepare;
using Cindral::Dungeon::Abilities::Tasks::TaskSkillBlessPrepare;

// Aldren on (10, 5) with a drudge within the blessing's reach and one beyond it.
class BlessingTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Libraries::VFXLibrary::Instance()->prayerUsed = "Effects/VFX/prayerUsed";
        shapes = scene->CreateGameObject("ShapeLibrary")->AddComponent<Brasswick::Libraries::ShapeLibrary>();
        shapes->prefabSupportRadius = "Shapes/SupportRadius";
        near = Drudge("Near", 11, 6);
        far = Drudge("Far", 17, 5);
        ASSERT_TRUE(near && far);
        GiveLife(near);
        GiveLife(far);
    }
    std::vector<Step> Hover(Entities::INodeControllable* unit)
    {
        return After([&] { ControllableUnits()->OnHovered.Invoke(unit); });
    }
    // The hover and selection markers among the steps, as noted.
    static std::vector<std::string> Markers(const std::vector<Step>& steps)
    {
        std::vector<std::string> out;
        for (const std::string& entry : Shown(steps)) {
            if (entry.rfind("StepHUDINode", 0) == 0 || entry.rfind("StepHUDObject", 0) == 0 ||
                entry.rfind("StepHUDGridRadius", 0) == 0 || entry.rfind("StepUIBtnTouchValidate", 0) == 0) {
                out.push_back(entry);
            }
        }
        return out;
    }
    std::shared_ptr<Data::EquipmentInstance> Carry(const std::string& name, int spiritLevel)
    {
        auto item = AbilityFixture::Carry(name);
        if (auto* spirit = item ? item->GetData<Data::EquipmentBehaviourVessantData>().get() : nullptr) spirit->spiritLevel = spiritLevel;
        return item;
    }

    Brasswick::Libraries::ShapeLibrary* shapes = nullptr;
    Entities::INodeControllable* near = nullptr;
    Entities::INodeControllable* far = nullptr;
};

// What is tested: the blessing's aim marks what its rule finds and shows its reach.
// Actions: start the blessing. Expected: the owner unselected, then the near drudge selected
// (not the far one), the "Repair" support disc at Aldren's centre six cells across for a reach
// of 3, the touched cells in the support colour; no validate button.
TEST_F(BlessingTest, TheAimMarksTheUnitsInReachAndShowsTheSupportDisc)
{
    auto aim = Start<TaskSkillBlessPrepare>("Bless");
    ASSERT_NE(aim, nullptr);
    ASSERT_EQ(aim->GetTargetsInRange().size(), 1u);
    EXPECT_EQ(aim->GetTargetsInRange()[0]->GetTarget(), dynamic_cast<Entities::INodeDestroyable*>(near));
    const auto markers = Markers(kept);
    EXPECT_THAT(markers, ::testing::IsSupersetOf({"StepHUDINodeUnSelect Aldren", "StepHUDINodeSelect Near"}))
        << ::testing::PrintToString(markers);
    EXPECT_LT(IndexOf(markers, "StepHUDINodeUnSelect Aldren"), IndexOf(markers, "StepHUDINodeSelect Near"));
    EXPECT_EQ(IndexOf(markers, "StepHUDINodeSelect Far"), -1);
    EXPECT_EQ(IndexOf(markers, "StepUIBtnTouchValidateShow"), -1);

    const auto discs = Of<Cindral::Dungeon::Timelines::StepHUDObjectShow>(kept);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->GetPrefab(), "Shapes/SupportRadius");
    EXPECT_EQ(discs[0]->GetPosition(), commander->GetCenterPosition());
    EXPECT_EQ(discs[0]->GetLookAt(), commander->GetCenterPosition());
    EXPECT_EQ(discs[0]->GetScale(), glm::vec3(6.0f, 1.0f, 6.0f));
    const auto cells = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept);
    ASSERT_EQ(cells.size(), 1u);
    const auto at = [this](const Step& step) { return std::find(kept.begin(), kept.end(), step) - kept.begin(); };
    const auto selected = std::find_if(kept.begin(), kept.end(), [](const Step& step) {
        return MarkStepText::Of(*step) == std::optional<std::string>("StepHUDINodeSelect Near");
    });
    EXPECT_LT(selected - kept.begin(), at(discs[0])) << "the disc after the marks";
    EXPECT_LT(at(discs[0]), at(cells[0])) << "the cells after the disc";
    EXPECT_EQ(cells[0]->GetNodes(), aim->GetTargetSearch()->GetNodes());
    ASSERT_FALSE(cells[0]->GetShown().empty());
    for (const auto& [node, cell] : cells[0]->GetShown()) {
        ASSERT_TRUE(cell && cell->projection);
        EXPECT_EQ(cell->projection->color, Entities::ColorConstant::supportColor);
    }
}

// What is tested: only a click on the hovered candidate blesses; hovering it again highlights
// it again, leaving it or hovering a unit outside the results clears the highlight. Table: the
// hovers before a click on the near drudge (or on the far one), the highlights they leave, and
// whether the blessing starts.
TEST_F(BlessingTest, OnlyAClickOnTheHoveredCandidateBlesses)
{
    struct Case {
        const char* name;
        std::vector<Entities::INodeControllable*> hovers;
        bool clickFar;
        std::vector<std::string> highlights;
        bool blessed;
    };
    const std::vector<Case> cases = {
        {"no hover", {}, false, {}, false},
        {"hovered", {near}, false, {"StepHUDINodeHover Near"}, true},
        {"hovered twice", {near, near}, false, {"StepHUDINodeHover Near", "StepHUDINodeHover Near"}, true},
        {"left for the ground", {near, nullptr}, false, {"StepHUDINodeHover Near", "StepHUDINodeUnHover Near"}, false},
        {"left for a unit out of reach", {near, far}, false, {"StepHUDINodeHover Near", "StepHUDINodeUnHover Near"}, false},
        {"another unit clicked", {near}, true, {"StepHUDINodeHover Near"}, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        auto aim = Start<TaskSkillBlessPrepare>("Bless");
        ASSERT_NE(aim, nullptr);
        std::vector<std::string> highlights;
        for (auto* unit : row.hovers) {
            for (const std::string& marker : Markers(Hover(unit))) highlights.push_back(marker);
        }
        EXPECT_EQ(highlights, row.highlights);
        const auto played = Shown(Pick(row.clickFar ? far : near));
        EXPECT_EQ(IndexOf(played, "Trigger Aldren Praying") >= 0, row.blessed) << ::testing::PrintToString(played);
        EXPECT_EQ(Uses(), row.blessed ? 1 : 0);
        if (!row.blessed) {
            EXPECT_TRUE(played.empty()) << "an ignored click shows nothing: " << ::testing::PrintToString(played);
            EXPECT_NE(BlackboxManager::GetSubTask<TaskSkillBlessPrepare>(false), nullptr) << "the aim waits on";
        }
    }
}

// What is tested: the blessing pays first, then turns the owner to the unit, prays, lands the
// prayer on it with its buffs and ends; a buff whose chance fails is not added and the use
// still counts. Table: the shipped blessing, then a test blessing whose buff never lands.
TEST_F(BlessingTest, TheBlessingPaysFirstPraysAndGivesItsBuffs)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    struct Case {
        const char* skill;
        const char* unit;
        int x;
        std::vector<std::string> held;
    };
    for (const Case& row : {Case{"Bless", "First", 9, {"BuffGeneric_Blessing"}}, Case{"Test Ability Bless Never", "Second", 11, {}}}) {
        SCOPED_TRACE(row.skill);
        Entities::INodeControllable* blessed = Drudge(row.unit, row.x, 4);
        ASSERT_NE(blessed, nullptr);
        GiveLife(blessed);
        auto aim = Start<TaskSkillBlessPrepare>(row.skill);
        ASSERT_NE(aim, nullptr);
        Hover(blessed);
        const auto played = Shown(Pick(blessed));
        const int paid = IndexOf(played, "Paid");
        ASSERT_GE(paid, 0) << ::testing::PrintToString(played);
        const std::vector<std::string> after(played.begin() + paid, played.end());
        std::vector<std::string> sequence;
        for (const std::string& entry : after) {
            for (const char* kind : {"Paid", "LookAt", "Trigger", "Wait", "Effect"}) {
                if (entry.rfind(kind, 0) == 0) sequence.push_back(entry);
            }
        }
        const std::vector<std::string> expected = {"Paid",
                                                   "LookAt Aldren",
                                                   "Trigger Aldren Praying",
                                                   "Wait 1.4",
                                                   "Effect prayerUsed at " + LaneReader::Vector(blessed->GetCenterPosition()),
                                                   "Wait 0.5"};
        ASSERT_GE(sequence.size(), expected.size()) << ::testing::PrintToString(played);
        EXPECT_EQ(std::vector<std::string>(sequence.begin(), sequence.begin() + expected.size()), expected)
            << ::testing::PrintToString(played);
        EXPECT_EQ(Buffs(*dynamic_cast<Entities::INodeBuffable*>(blessed)), row.held);
        EXPECT_EQ(Uses(), 1);
    }
}

// What is tested: blessing every weapon calms each carried spirit at once, whatever carries the
// skill, and still plays and pays without one. Table: no spirit, then two spirit blades at 3 and 5.
// Expected: both levels 0 before a frame is played; the interact trigger, the effect, 1 s; a use.
TEST_F(BlessingTest, BlessingEveryWeaponCalmsEachSpiritAtOnce)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "equipment");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "two spirits" : "no spirit");
        std::vector<std::shared_ptr<Data::EquipmentInstance>> blades;
        if (armed) {
            blades = {Carry("Test Spirit Blade", 3), Carry("Test Spirit Blade", 5)};
            ASSERT_TRUE(blades[0] && blades[1]);
        }
        auto aim = Start<TaskSkillBlessAllPrepare>("Bless All");
        ASSERT_NE(aim, nullptr);
        PlayOut();
        kept.clear();
        Action()->OnBtnSkillExecuteClicked.Invoke(used, true);
        // One frame for the bar's command, one for the execution: not yet played out.
        for (int frame = 0; frame < 2; ++frame) {
            Keep();
            Frame();
        }
        for (const auto& blade : blades) EXPECT_EQ(blade->GetData<Data::EquipmentBehaviourVessantData>()->spiritLevel, 0);
        for (int frame = 0; frame < kFrameBudget && !NothingQueued(); ++frame) {
            Keep();
            Frame();
        }
        Keep();
        const auto played = Shown(kept);
        const int paid = IndexOf(played, "Paid");
        ASSERT_GE(paid, 0) << ::testing::PrintToString(played);
        std::vector<std::string> sequence;
        for (std::size_t i = static_cast<std::size_t>(paid); i < played.size(); ++i) {
            for (const char* kind : {"Paid", "Trigger", "Wait", "Effect"}) {
                if (played[i].rfind(kind, 0) == 0) sequence.push_back(played[i]);
            }
            if (played[i] == "Wait 1") break;
        }
        EXPECT_THAT(sequence, ElementsAre("Paid", "Trigger Aldren Interract",
                                          "Effect genericBuffAdded at " + LaneReader::Vector(commander->GetCenterPosition()),
                                          "Wait 1"))
            << ::testing::PrintToString(played);
        EXPECT_EQ(Uses(), 1);
    }
}

} // namespace AbilityTests::BlessTests
