// The cognition abilities: the tentacle strike that draws cognition out of an enemy, the pact
// that fills the gauge's free room, and the study of a cognition source.

#include "tasks/abilities/AbilityFixture.h"

#include "entities/ColorConstant.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "platform/audio/AudioCall.h"
#include "platform/core/Random.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "support/FixedRandom.h"
#include "support/RoomObjects.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillPactOfTheMachinePrepare.h"
#include "tasks/abilities/TaskSkillStudyOfPainExecute.h"
#include "tasks/abilities/TaskSkillStudyOfPainPrepare.h"
#include "tasks/abilities/TaskSkillTendrachCognitionExecute.h"
#include "tasks/abilities/TaskSkillTendrachCognitionPrepare.h"
#include "entities/NodeControllableCollectableData.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIPostFXShow.h"
#include "ui/input/InputInterpreterINodeTacticalPointCollectable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CognitionAbilityTests {

using namespace AbilityTests;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace Cindral::Dungeon::Abilities::Tasks;
using Brasswick::Engine::AudioCall;

constexpr const char* kTendrachSound = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach";

// Aldren on (10, 5) with a gauge of 10 holding 7; the enemy "Struck" beside him on (11, 5), the
// fixture's warrior farther on (14, 5), both in play; the cognition pylon "Pylon" of 5 points on
// (12, 6), and the dead warrior "Corpse" holding 5 points on (12, 4), in reach of the study.
class CognitionAbilityTest : public AbilityFixture {
protected:
    void SetUp() override
    {
        AbilityFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "abilities");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Brasswick::Libraries::VFXLibrary::Instance()->cognitionExtractionAlone = "Effects/VFX/cognitionExtractionAlone";
        UseGauge(10);
        Points() = 7;
        struck = Enemy("Struck", 11, 5);
        ASSERT_NE(struck, nullptr);
        Activate(struck);
        Activate(warrior);
        pylon = Pylon("Pylon", 5, 12, 6);
        corpse = Corpse("Corpse", 5, 12, 4);
        log.entries.clear();
    }
    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        Cindral::Saves::SaveManager::Unload();
        AbilityFixture::TearDown();
    }

    void UseGauge(int size)
    {
        auto state = std::make_shared<Cindral::Saves::SaveState>();
        state->dataStarhold = std::make_shared<Cindral::Saves::SaveDataStarhold>();
        auto tech = Cindral::Saves::SaveDataStarholdTech::GetDefault();
        state->dataStarhold->tech = tech;
        tech->cognitionBonusPoint = 0;
        tech->cognitionBonusPoint = size - tech->GetCognitionGaugeSize();
        Cindral::Saves::SaveManager::Set(state);
        ASSERT_EQ(tech->GetCognitionGaugeSize(), size);
    }
    int& Points() { return side->GetNodePlayerData()->tacticalPoint; }

    Entities::NodeTacticalPointVexilArchive* Pylon(const std::string& name, int points, int x, int z)
    {
        auto* store = RoomObjects::Store(*scene, name, points);
        Place(*store, x, z);
        store->RefreshSearch();
        return store;
    }
    // A dead enemy warrior still holding `points` cognition points, to be studied.
    Entities::NodeVexilWarrior* Corpse(const std::string& name, int points, int x, int z)
    {
        auto* unit = Enemy(name, x, z);
        Activate(unit);
        Wound(*unit, Health(*unit));
        auto& record = dynamic_cast<Entities::NodeControllableCollectableData&>(unit->Record());
        record.tacticalPointMax = 10;
        record.tacticalPoint = points;
        return unit;
    }
    static bool Offered(const std::vector<Step>& steps) { return !Of<Cindral::Dungeon::Timelines::StepUIBtnTouchValidateShow>(steps).empty(); }
    static bool Refused(const std::vector<Step>& steps) { return !Of<Cindral::Dungeon::Timelines::StepUIPostFXShow>(steps).empty(); }
    // The draws of the next strike or study, in order.
    static void Script(std::vector<ScriptedRandom::Draw> draws)
    {
        Brasswick::Engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::move(draws)));
    }
    static Cindral::Dungeon::UI::InputInterpreterINodeTacticalPointCollectable* Sources()
    {
        return InputManager::Get<Cindral::Dungeon::UI::InputContextControlSkill,
                                 Cindral::Dungeon::UI::InputInterpreterINodeTacticalPointCollectable>();
    }
    std::vector<Step> PickSource(Entities::INodeTacticalPointCollectable* source)
    {
        return After([&] { Sources()->OnSelected.Invoke(source); });
    }
    // The cognition-bar steps among the steps as Shown reads them, in order.
    static std::vector<std::string> Bars(const std::vector<std::string>& shown)
    {
        std::vector<std::string> bars;
        for (const std::string& entry : shown) {
            if (entry.rfind("StepHUDTacticalPointBar", 0) == 0) bars.push_back(entry);
        }
        return bars;
    }
    static std::string FullText(int amount)
    {
        return "Text Aldren 1.30 |  |  |  | " + AbilitySteps::Term("Effects/HUD_Error_Cognition_Full", {amount});
    }

    Entities::NodeVexilWarrior* struck = nullptr;
    Entities::NodeTacticalPointVexilArchive* pylon = nullptr;
    Entities::NodeVexilWarrior* corpse = nullptr;
};

// What is tested: the strike's aim marks every candidate in the support colour with no line and
// no reasons, swaps the sources' bars for bars of 3 over every enemy in play while aiming, and
// previews the gain the gauge can take; with a full gauge it names the refusal over Aldren and
// refuses the pick. Actions: aim; hover Struck with a room of 1, then 0; pick it with 0.
// Expected: the bars, "+1 cognition" over Struck, then the full text over Aldren and the
// forbidden effect with no validate button.
TEST_F(CognitionAbilityTest, TheStrikesAimSwapsTheBarsAndPreviewsWhatTheGaugeTakes)
{
    auto aim = Start<TaskSkillTendrachCognitionPrepare>("Tendrach Cognition");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->GetGridNodeRadiusColor(), Entities::ColorConstant::supportColor);
    EXPECT_TRUE(aim->GetAimMaterial().empty());
    EXPECT_EQ(aim->GetNbCognitionToCollect(), 3);
    EXPECT_THAT(Bars(Shown(kept)),
                ::testing::UnorderedElementsAre("StepHUDTacticalPointBarHide Pylon", "StepHUDTacticalPointBarHide Corpse",
                                                "StepHUDTacticalPointBarShowCustom Struck 3", "StepHUDTacticalPointBarShowCustom Warrior 3",
                                                "StepHUDTacticalPointBarShowCustom Corpse 3"));
    EXPECT_THAT(Shown(kept), Contains("StepHUDINodeSelect Struck"));
    EXPECT_EQ(IndexOf(Shown(kept), "StepHUDINodeDestroyableFOVDistanceShow"), -1);

    const struct {
        int points;
        std::string text;
    } rows[] = {
        {9, "Text Struck -1.0 | " + AbilitySteps::Term("Effects/HUD_Gain_Cognition", {1}) + " |  |  | "},
        {10, FullText(3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        Points() = row.points;
        const auto picked = After([&] { Units()->OnSelected.Invoke(struck); });
        EXPECT_THAT(Shown(picked), Contains(row.text));
        EXPECT_EQ(Offered(picked), row.points < 10);
        EXPECT_EQ(Refused(picked), row.points == 10);
    }
}

// What is tested: the strike, paid first, turns, lashes and hurts the struck unit, and gives the
// sum of one draw per value (2 and 2) to a gauge with room for 3, the text showing the sum; the
// aim's end puts the bars back and the skill ends once. Actions: pick Struck, validate.
// Expected: the gauge full, "+4 cognition" over Aldren, one use, the control back.
TEST_F(CognitionAbilityTest, TheStrikeGivesTheDrawnSumThroughTheGauge)
{
    auto aim = Start<TaskSkillTendrachCognitionPrepare>("Tendrach Cognition");
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(Offered(After([&] { Units()->OnSelected.Invoke(struck); })));
    Script({ScriptedRandom::Roll(1, 3, 2), ScriptedRandom::Roll(2, 2, 2)});
    const auto played = Shown(PressValidate());
    EXPECT_EQ(Points(), 10);
    EXPECT_LT(IndexOf(played, "Paid"), IndexOf(played, "LookAt Aldren"));
    EXPECT_THAT(played, Contains("LookAt Struck"));
    EXPECT_THAT(played, Contains("Trigger Aldren Attack_Tendrach"));
    EXPECT_THAT(played, Contains(std::string("Sound ") + kTendrachSound + " on Aldren"));
    EXPECT_THAT(played, Contains("Trigger Struck Hurt_Melee"));
    EXPECT_THAT(played, Contains(HasSubstr("Effect cognitionExtractionAlone")));
    EXPECT_THAT(played, Contains("Text Aldren 1.30 |  |  |  | " + AbilitySteps::Term("Effects/HUD_Gain_Cognition", {4})));
    EXPECT_THAT(Bars(played), Contains("StepHUDTacticalPointBarShow Pylon 5"));
    EXPECT_THAT(Bars(played), Contains("StepHUDTacticalPointBarHide Struck"));
    EXPECT_EQ(Uses(), 1);
    EXPECT_NE(Bar(), nullptr) << "the skill end gave the unit its control back";
}

// What is tested: a strike on a unit already dead still gives its draw; only the dead unit's
// turn and hurt are left out. Actions: aim, take Struck's result, kill Struck, run the strike on
// the result. Expected: +3 to the gauge, no turn or hurt of Struck.
TEST_F(CognitionAbilityTest, ADeadTargetStillGivesItsPoints)
{
    auto aim = Start<TaskSkillTendrachCognitionPrepare>("Tendrach Cognition");
    ASSERT_NE(aim, nullptr);
    auto info = aim->GetTargetInfo(struck);
    ASSERT_NE(info, nullptr);
    Wound(*struck, Health(*struck));
    Script({ScriptedRandom::Roll(1, 3, 1), ScriptedRandom::Roll(2, 2, 2)});
    const auto played = Shown(After([&] {
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<TaskSkillTendrachCognitionExecute>(commander, used, info)));
    }));
    EXPECT_EQ(Points(), 10);
    EXPECT_THAT(played, Not(Contains("LookAt Struck")));
    EXPECT_THAT(played, Not(Contains("Trigger Struck Hurt_Melee")));
    EXPECT_THAT(played, Contains("Text Aldren 1.30 |  |  |  | " + AbilitySteps::Term("Effects/HUD_Gain_Cognition", {3})));
}

// What is tested: a strike whose rule has no value is one content error naming it and gives 0.
// Actions: aim the valueless strike, pick Struck, validate. Expected: one error, the gauge
// unchanged.
TEST_F(CognitionAbilityTest, AStrikeWithoutValuesIsAContentErrorAndGivesNothing)
{
    auto aim = Start<TaskSkillTendrachCognitionPrepare>("Test Ability Tendrach Cognition Valueless");
    ASSERT_NE(aim, nullptr);
    After([&] { Units()->OnSelected.Invoke(struck); });
    PressValidate();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Ability Tendrach Cognition Valueless", "no value"}), 1);
    EXPECT_EQ(Points(), 7);
}

// What is tested: the pact adds the free room read before its cost is paid, after the camera
// and the prayer. Actions: per row, 5 points, start the pact and run it from the bar. Expected:
// the gauge full without a cost, one short of it with a cost of 1; "+5 cognition"; one use.
TEST_F(CognitionAbilityTest, ThePactFillsTheRoomReadBeforePaying)
{
    const struct {
        const char* skill;
        int after;
    } rows[] = {
        {"Test Ability Pact Free", 10},
        {"Pact of the Machine", 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.skill);
        Points() = 5;
        ASSERT_NE(Start<TaskSkillPactOfTheMachinePrepare>(row.skill), nullptr);
        const auto played = Shown(ExecuteFromBar());
        EXPECT_EQ(Points(), row.after);
        EXPECT_EQ(Uses(), 1);
        EXPECT_LT(IndexOf(played, "Trigger Aldren Praying"), IndexOf(played, "Paid"));
        EXPECT_THAT(played, Contains("Text Aldren 1.30 |  |  |  | " + AbilitySteps::Term("Effects/HUD_Gain_Cognition", {5})));
        EXPECT_NE(Bar(), nullptr) << "the pact ended the skill";
        BlackboxManager::ClearBlackboxRoutine();
        PlayOut();
    }
}

// What is tested: with a full gauge the pact is refused and nothing is paid. Actions: 10 points;
// start the pact and run it from the bar. Expected: the full text, the forbidden effect and the
// disable sound; no use; the skill ended.
TEST_F(CognitionAbilityTest, ThePactIsRefusedWithAFullGauge)
{
    Points() = 10;
    ASSERT_NE(Start<TaskSkillPactOfTheMachinePrepare>("Pact of the Machine"), nullptr);
    Recorder().Clear();
    const auto steps = ExecuteFromBar();
    EXPECT_THAT(Shown(steps), Contains(FullText(0)));
    EXPECT_TRUE(Refused(steps));
    EXPECT_THAT(Sounds({AudioCall::Kind::OneShot, AudioCall::Kind::OneShotAttached}),
                Contains(HasSubstr("event:/UI/UI_ARMES_et_UTILITIES/UI_DISABLE_Arme_et_Utilities/M_UI_Utilities_Disable")));
    EXPECT_EQ(Points(), 10);
    EXPECT_EQ(Uses(), 0);
    EXPECT_NE(Bar(), nullptr);
}

// What is tested: the study's aim marks the sources in reach, chooses the one nearest the camera,
// and answers each pick by the table: a source out of reach clears the choice silently, a full
// gauge and a source that yields nothing name it over Aldren, a good one previews its points
// held to the skill's cap and the room. Actions: aim; pick per row. Expected: the row's text and
// whether the validate button shows.
TEST_F(CognitionAbilityTest, TheStudysAimAnswersEachPick)
{
    auto* far = Corpse("Far", 5, 25, 5);
    auto aim = Start<TaskSkillStudyOfPainPrepare>("Study of Pain");
    ASSERT_NE(aim, nullptr);
    EXPECT_NE(aim->GetTargetInfo(corpse), nullptr);
    EXPECT_EQ(aim->GetTargetInfo(far), nullptr);
    EXPECT_EQ(aim->GetSelectedTarget(), corpse);
    EXPECT_EQ(aim->GetSkillCognitionPointCollect(), 4);
    EXPECT_THAT(Shown(kept), Contains("StepHUDINodeSelect Corpse"));
    EXPECT_THAT(Shown(kept), Contains("StepHUDINodeSelectOrbdrone Corpse"));

    auto& record = dynamic_cast<Entities::NodeControllableCollectableData&>(corpse->Record());
    const struct {
        const char* what;
        Entities::INodeTacticalPointCollectable* source;
        int points;
        int sourcePoints;
        std::string text;
        bool offered;
    } rows[] = {
        {"out of reach", far, 7, 5, "", false},
        {"gauge full", corpse, 10, 5, FullText(4), false},
        {"all collections of the turn made", corpse, 7, 5,
         "Text Aldren 1.30 |  |  |  | " + AbilitySteps::Term("Effects/HUD_Error_Cognition_Nothing_To_Collect"), false},
        {"held to the room", corpse, 7, 5, "Text Corpse -1.0 | " + AbilitySteps::Term("Effects/HUD_Gain_Cognition", {3}) + " |  |  | ", true},
        {"held to the cap", corpse, 2, 5, "Text Corpse -1.0 | " + AbilitySteps::Term("Effects/HUD_Gain_Cognition", {4}) + " |  |  | ", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Points() = row.points;
        record.tacticalPoint = row.sourcePoints;
        commander->ResetCollect();
        if (std::string(row.what) == "all collections of the turn made") commander->Collect(commander->GetMaxCollectPerTurn());
        const auto picked = PickSource(row.source);
        if (row.text.empty()) {
            EXPECT_EQ(IndexOf(Shown(picked), "Text"), -1);
            EXPECT_EQ(aim->GetTargetCollectableInfo(), nullptr);
        } else {
            EXPECT_THAT(Shown(picked), Contains(row.text));
        }
        EXPECT_EQ(Offered(picked), row.offered);
    }
}

// What is tested: the study, validated, plays the selection sound and collects the drawn sum
// held to what Aldren may still collect this turn, paid once; a validation with no accepted
// pick is refused. Actions: validate with nothing picked; pick the corpse, validate with 2
// collections left this turn and a draw of 4. Expected: the forbidden effect first; then +2 to
// the gauge, 3 left in the corpse, one use, the control back.
TEST_F(CognitionAbilityTest, TheStudyCollectsTheDrawHeldToWhatIsLeftThisTurn)
{
    Points() = 5;
    auto aim = Start<TaskSkillStudyOfPainPrepare>("Study of Pain");
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(Refused(PressValidate()));
    EXPECT_EQ(Uses(), 0);

    commander->ResetCollect();
    commander->Collect(commander->GetMaxCollectPerTurn() - 2);
    EXPECT_TRUE(Offered(PickSource(corpse)));
    Script({ScriptedRandom::Roll(2, 4, 4)});
    Recorder().Clear();
    PressValidate();
    EXPECT_THAT(Sounds({AudioCall::Kind::OneShotAttached}), Contains("one-shot-attached event:/UI/M_UI_EnemySelection"));
    EXPECT_EQ(Points(), 7);
    EXPECT_EQ(corpse->GetTacticalPoint(), 3);
    EXPECT_EQ(Uses(), 1);
    EXPECT_NE(Bar(), nullptr);
}

// What is tested: an owner that cannot collect is offered nothing by the aim, and its study pays
// and ends without a collection; a study without a source ends unpaid. Actions: initialise the
// aim for an allied warrior; run its study on the corpse, then one without a source. Expected: no search
// and no step; one use, the corpse untouched; no use.
TEST_F(CognitionAbilityTest, AnOwnerThatCannotCollectGetsNothing)
{
    auto* owner = dynamic_cast<Entities::INodeSkillable*>(Ally("Mate", 9, 5));
    ASSERT_NE(owner, nullptr);
    auto study = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>("Study of Pain"), false);
    study->Initialize(nullptr, owner);
    owner->GetSkills().Add(study);
    owner->GetSkills().Enable(study);
    used = study.get();
    auto aim = std::make_shared<TaskSkillStudyOfPainPrepare>(owner, used);
    const auto shown = After([&] { BlackboxManager::StartBlackboxRoutine(aim->Initialize()); });
    EXPECT_EQ(aim->GetSearch(), nullptr);
    EXPECT_TRUE(shown.empty());

    auto info = std::make_shared<Cindral::Dungeon::Grids::TargetTacticalPointCollectableInfo>(nullptr, corpse, std::vector<glm::vec3>{});
    After([&] {
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<TaskSkillStudyOfPainExecute>(owner, used, info)));
    });
    EXPECT_EQ(Uses(), 1);
    EXPECT_EQ(corpse->GetTacticalPoint(), 5);
    EXPECT_EQ(Points(), 7);

    After([&] {
        BlackboxManager::StartBlackboxRoutine(
            BlackboxManager::Execute(std::make_shared<TaskSkillStudyOfPainExecute>(owner, used, nullptr)));
    });
    EXPECT_EQ(Uses(), 1);
}

} // namespace CognitionAbilityTests
