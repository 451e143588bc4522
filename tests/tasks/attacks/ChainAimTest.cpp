#include "tasks/attacks/ChainAimFixture.h"

#include "blackbox/BlackboxText.h"
#include "support/AimStepNames.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/ColorConstant.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "platform/core/LogType.h"
#include "platform/render/Decal.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaExecute.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"
#include "tasks/attacks/TaskSkillTorsionCannonPrepare.h"
#include "tasks/attacks/TaskSkillZephelRiflePrepare.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "ui/hud/HUDHoverable.h"
#include "ui/contexts/GameContextBattleSkillAttackSingleTargetChainConeArea.h"
#include "ui/hud/HUDObject.h"
#include "ui/hud/HUDRadiusNode.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <gtest/gtest.h>

namespace SingleTargetAimTests {
namespace ChainAimTests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Chain = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackSingleTargetChainConeAreaExecute;
using Cindral::Dungeon::Timelines::StepHUDINodeAimTarget;
using Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow;
using Kind = AudioCall::Kind;

using AimStepNames::Describe;
using AimStepNames::Described;

// The commander on (10, 5) aims at the warrior on (14, 5); "Behind" on (16, 5) stands in the
// 60° cone that opens beyond the warrior, away from the commander, out of the rifle's own reach;
// "Aside" on (14, 8) is a main target too, off the warrior's cone.
class ChainAimTest : public ChainAimFixture {
protected:
    void SetUp() override
    {
        ChainAimFixture::SetUp();
        if (HasFatalFailure()) return;
        behind = Enemy("Behind", 16, 5);
        aside = Enemy("Aside", 14, 8);
        ASSERT_TRUE(behind && aside);
    }

    Cindral::Dungeon::Entities::NodeVexilWarrior* behind = nullptr;
    Cindral::Dungeon::Entities::NodeVexilWarrior* aside = nullptr;
};

// What: the initialisation's searches and decal.
// Actions: aim the chain rifle.
// Expected: one chain search per found main target, from its centre toward the point as far
// beyond it as the commander stands before it, the main target left out, its cells collected;
// the decal made hidden under the world HUD's HUD object; the context at SUB1.
TEST_F(ChainAimTest, InitialisationSearchesEveryMainTargetsChainOnceAndMakesTheDecalHidden)
{
    const auto aim = ChainAim("Test Sight Chain Rifle");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetSearch(), nullptr);
    const std::size_t chains = aim->GetCachedTargetInfosChain().size();
    ASSERT_EQ(chains, aim->GetSearch()->GetTargets().size());
    const auto info = aim->GetTargetInfo(warrior);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(aim->GetTargetInfo(behind), nullptr) << "out of the main rule's reach";
    const auto chain = aim->GetTargetSearchChain(info);
    ASSERT_NE(chain, nullptr);
    const glm::vec3 centre = warrior->GetCenterPosition();
    EXPECT_EQ(chain->GetOrigin(), centre);
    EXPECT_EQ(chain->GetOriginNode(), nullptr);
    EXPECT_EQ(chain->GetLookAt(), centre + (centre - commander->GetCenterPosition()));
    std::vector<Entities::INodeDestroyable*> chained;
    for (const auto& found : chain->GetTargets()) chained.push_back(found->GetTarget());
    EXPECT_THAT(chained, ElementsAre(behind)) << "the main target is never its own link, Aside is off the cone";
    EXPECT_FALSE(chain->GetNodes().empty());

    auto* cone = aim->GetConeShape();
    ASSERT_NE(cone, nullptr);
    EXPECT_FALSE(cone->GetGameObject()->ActiveSelf());
    const auto* parent = cone->GetGameObject()->GetTransform().Parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->GetGameObject(), hudObjects->GetGameObject());
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextBattleSkillAttackSingleTargetChainConeArea::Instance(), -1));

    // A new search keeps the chains found before.
    aim->Search();
    EXPECT_EQ(aim->GetCachedTargetInfosChain().size(), chains + aim->GetSearch()->GetTargets().size());
    EXPECT_NE(aim->GetTargetSearchChain(info), nullptr);
}

// What: the hover of a found main target, then of another unit, in the display order.
// Actions: aim; hover (select) the warrior; then Aside, which is no main target.
// Expected: the main marks withdrawn, the warrior hovered and selected, the aim line from the
// commander, its 3-5 preview; Behind selected with its line from the warrior and its 1-2
// preview; the chain cells in the enemy colour; the decal shown at the warrior, turned from
// the look-at yaw by -90°, 60° wide, 10 high, 6 long. The next hover first removes all of it.
TEST_F(ChainAimTest, HoverShowsTheTargetItsChainAndTheConeThenTheNextHoverRemovesThem)
{
    const auto aim = ChainAim("Test Sight Chain Rifle");
    ASSERT_NE(aim, nullptr);
    const Names shown = {"StepHUDINodeUnSelect", "StepHUDGridRadiusNode", "StepHUDINodeHover", "StepHUDINodeSelect",
                         "StepHUDINodeAimTarget", "StepHUDINodeTextInfoShow", "StepHUDINodeUnHover"};
    auto steps = After([&] { aim->OnHovered(warrior); });
    EXPECT_THAT(Described(steps, shown),
                ElementsAre("StepHUDINodeUnSelect", "StepHUDINodeUnSelect", "StepHUDGridRadiusNodeHide", "StepHUDINodeHover", "StepHUDINodeSelect",
                            "StepHUDINodeAimTarget Aldren", "StepHUDINodeTextInfoShow Warrior", "StepHUDINodeSelect",
                            "StepHUDINodeAimTarget Behind", "StepHUDINodeTextInfoShow Behind", "StepHUDGridRadiusNodeShow"));
    const auto lines = Of<StepHUDINodeAimTarget>(steps);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetSource(), commander->GetCenterPosition());
    EXPECT_EQ(lines[0]->GetDestination(), warrior->GetCenterPosition());
    EXPECT_EQ(lines[1]->GetSource(), warrior->GetCenterPosition());
    EXPECT_EQ(lines[1]->GetDestination(), behind->GetCenterPosition());
    for (const auto& line : lines) {
        EXPECT_FLOAT_EQ(line->GetOffset(), 1.0f);
        EXPECT_EQ(line->GetMaterial(), "");
    }
    Scan(*warrior);
    Scan(*behind);
    const auto texts = Of<StepHUDINodeTextInfoShow>(steps);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0]->GetDuration(), -1.0f);
    const auto radius = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(steps);
    ASSERT_EQ(radius.size(), 1u);
    const auto chain = aim->GetTargetSearchChain(aim->GetTargetInfo(warrior));
    EXPECT_EQ(radius.front()->GetNodes(), chain->GetNodes());
    for (const auto& [node, cell] : radius.front()->GetShown()) {
        ASSERT_TRUE(cell && cell->projection);
        EXPECT_EQ(cell->projection->color, Cindral::Dungeon::Entities::ColorConstant::gridNodeEnemyColor);
    }

    auto* cone = aim->GetConeShape();
    ASSERT_NE(cone, nullptr);
    const auto& transform = cone->GetGameObject()->GetTransform();
    EXPECT_TRUE(cone->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(glm::distance(transform.Position(), warrior->GetCenterPosition()), 0.0f, 1e-4f);
    // The cone looks along +x (yaw 90°), turned back a quarter: yaw 0.
    const float yaw = transform.EulerAngles().y;
    EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f) < 180.0f ? yaw : yaw - 360.0f, 0.0f, 1e-3f);
    EXPECT_NEAR(transform.LocalScale().x, 6.0f, 1e-5f);
    EXPECT_NEAR(transform.LocalScale().y, 10.0f, 1e-5f);
    EXPECT_NEAR(transform.LocalScale().z, 6.0f, 1e-5f);
    if (const auto* decal = cone->projection.Get(); decal && cone->coneAnglePropertyIndex > 0) {
        EXPECT_FLOAT_EQ(decal->properties[static_cast<std::size_t>(cone->coneAnglePropertyIndex)].value, 60.0f);
    }

    steps = After([&] { aim->OnHovered(aside); });
    EXPECT_THAT(Described(steps, {"StepHUDINodeUnHover", "StepHUDGridRadiusNode", "StepHUDINodeHover", "StepHUDINodeTextInfoShow"}),
                ElementsAre("StepHUDINodeUnHover", "StepHUDGridRadiusNodeHide", "StepHUDGridRadiusNodeShow", "StepHUDGridRadiusNodeHide",
                            "StepHUDINodeHover", "StepHUDINodeTextInfoShow Aside", "StepHUDGridRadiusNodeShow"))
        << "the warrior's chain cells go and the main targets come back, then Aside is shown with its own chain";
    EXPECT_TRUE(cone->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(glm::distance(transform.Position(), aside->GetCenterPosition()), 0.0f, 1e-4f) << "the cone moved to Aside";
    EXPECT_EQ(aim->GetLastNodeDestroyable(), aside);
    After([&] { aim->OnHovered(nullptr); });
    EXPECT_FALSE(cone->GetGameObject()->ActiveSelf());
    EXPECT_EQ(aim->GetLastNodeDestroyable(), nullptr);
}

// What: the cone decal's size from the chain rule's area.
// Actions: per row, aim the row's skill and hover the warrior.
// Expected: height 10 without a vertical band, its extent with one; length twice the reach.
TEST_F(ChainAimTest, TheDecalIsSizedFromTheChainRule)
{
    struct Row {
        const char* skill;
        float height;
        float length;
    };
    for (const Row& row : {Row{"Test Sight Chain Rifle", 10.0f, 6.0f}, Row{"Test Sight Chain Banded", 4.0f, 6.0f}}) {
        SCOPED_TRACE(row.skill);
        const auto aim = ChainAim(row.skill);
        ASSERT_NE(aim, nullptr);
        After([&] { aim->OnHovered(warrior); });
        ASSERT_NE(aim->GetConeShape(), nullptr);
        const auto scale = aim->GetConeShape()->GetGameObject()->GetTransform().LocalScale();
        EXPECT_NEAR(scale.y, row.height, 1e-5f);
        EXPECT_NEAR(scale.x, row.length, 1e-5f);
    }
}

// What: selection, cancel and validation.
// Actions: select the warrior; cancel; select it again and validate.
// Expected: the selection sound on the main camera and the validate button; the cancel leaves
// the last hovered unit null and the result kept; the validation strikes once, with the
// chained Behind handed to the execution, and ends the skill; no use sound; the deactivation
// destroys the decal.
TEST_F(ChainAimTest, SelectionCancelAndValidationRunTheChainWithItsSearch)
{
    const auto aim = ChainAim("Test Sight Chain Rifle");
    ASSERT_NE(aim, nullptr);
    auto steps = After([&] { Units()->OnSelected.Invoke(warrior); });
    EXPECT_THAT(Described(steps, {"StepUIBtnTouchValidate", "StepUIPostFXShow"}), ElementsAre("StepUIBtnTouchValidateShow"));
    EXPECT_THAT(Sounds({Kind::OneShotAttached}),
                ElementsAre("one-shot-attached event:/UI/M_UI_EnemySelection",
                            std::string("one-shot-attached ") + Cindral::Dungeon::UI::HUDHoverable::SOUND_ROLLOVER))
        << "the selection sound, and the hover mark's rollover";
    const auto chosen = aim->GetTargetDestroyableInfo();
    ASSERT_NE(chosen, nullptr);

    TaskTests::TouchButtons::SetValidateShown(true);
    steps = After([&] { Buttons()->PressCancel(); });
    EXPECT_EQ(aim->GetLastNodeDestroyable(), nullptr);
    EXPECT_EQ(aim->GetTargetDestroyableInfo(), chosen);
    EXPECT_THAT(Described(steps, {"StepUIBtnTouchValidate"}), ::testing::Contains("StepUIBtnTouchValidateHide"));

    // The execution as validation builds it.
    const auto built = std::dynamic_pointer_cast<Chain>(aim->GetTask(aim->GetSkill()));
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->GetTargetInfos().size(), 2u);
    EXPECT_EQ(built->GetTargetInfos()[0], chosen);
    EXPECT_EQ(built->GetTargetInfos()[1]->GetTarget(), behind);
    EXPECT_EQ(built->GetSearch(), aim->GetTargetSearchChain(chosen));

    After([&] { Units()->OnSelected.Invoke(warrior); });
    Recorder().Clear();
    StandInCalls::Clear();
    auto* cone = aim->GetConeShape();
    ASSERT_NE(cone, nullptr);
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> decal(cone->GetGameObject());
    steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Notes({"Strike"}), ElementsAre("Strike Aldren Test Sight Chain Rifle 1 Warrior"));
    for (const auto& sound : Sounds({Kind::OneShotAttached})) EXPECT_EQ(sound.find("Test_Sight_Shot"), std::string::npos) << sound;
    EXPECT_EQ(BlackboxManager::GetSubTask<TaskSkillAttackSingleTargetChainConeAreaPrepare>(false), nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(Brasswick::GameSystems::Contexts::GameContextNone::Instance(), -1));
    EXPECT_TRUE(!decal || decal->IsDestroyPending());
}

// What: the gamepad. Actions: with the gamepad active, aim and select the warrior.
// Expected: the chain searches hold no cells; the hover shows nothing, but the selection still
// plays its sound and shows the button.
TEST_F(ChainAimTest, WithTheGamepadHoverShowsNothingAndTheChainHasNoCells)
{
    Controller::SetOverrideControllerType(Controller::CONTROLLER_TYPE::GAMEPAD);
    const auto aim = ChainAim("Test Sight Chain Rifle");
    ASSERT_NE(aim, nullptr);
    const auto chain = aim->GetTargetSearchChain(aim->GetTargetInfo(warrior));
    ASSERT_NE(chain, nullptr);
    EXPECT_TRUE(chain->GetNodes().empty());
    EXPECT_EQ(chain->GetTargets().size(), 1u) << "the chain still finds Behind";
    const auto steps = After([&] { Units()->OnSelected.Invoke(warrior); });
    EXPECT_THAT(Described(steps, {"StepHUD"}), IsEmpty());
    EXPECT_THAT(Described(steps, {"StepUIBtnTouchValidate"}), ElementsAre("StepUIBtnTouchValidateShow"));
    EXPECT_THAT(Sounds({Kind::OneShotAttached}), ElementsAre("one-shot-attached event:/UI/M_UI_EnemySelection"));
}

// What: a main shot without damage of its own. Actions: aim a skill whose rule-0 value is 0-0.
// Expected: the main target's preview uses rule 1's 1-2.
TEST_F(ChainAimTest, AZeroMainValuePreviewsTheChainsValue)
{
    Scan(*warrior);
    const auto aim = ChainAim("Test Sight Chain Zero");
    ASSERT_NE(aim, nullptr);
    const auto* value = aim->GetTargetDamageValue();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetValue().Min(), 1);
    EXPECT_EQ(value->GetValue().Max(), 2);
}

// What: a chain aim over an execution of another shape. Actions: select the warrior; build the
// task. Expected: one error naming the skill; the task is still built.
TEST_F(ChainAimTest, AnExecutionThatIsNoChainIsNamedAndGetsNoSearch)
{
    const auto aim = ChainAim("Test Sight Chain Unchained");
    ASSERT_NE(aim, nullptr);
    aim->SelectTarget(warrior);
    log.entries.clear();
    const auto built = aim->GetTask(aim->GetSkill());
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Sight Chain Unchained", "not a chain execution"}), 1);
}

// What: chain and circle skills whose second rule is missing or no cone.
// Actions: load the refused content: a chain aim with one rule, a circle aim whose second rule is
// a circle. Expected: one load error for each, naming its file and targetInfos[1].areaRange.
TEST_F(ChainAimTest, AChainSkillWithoutAConeAsItsSecondRuleIsALoadError)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "chain-refused");
    ASSERT_EQ(loaded.errors.size(), 2u);
    for (const char* file : {"test-chain-refused-lone.json", "test-chain-refused-circle.json"}) {
        SCOPED_TRACE(file);
        const auto named = std::count_if(loaded.errors.begin(), loaded.errors.end(), [&](const std::string& error) {
            return error.find(file) != std::string::npos && error.find("targetInfos[1].areaRange") != std::string::npos;
        });
        EXPECT_EQ(named, 1);
    }
}

// What: the AI path on aims that were never started.
// Actions: per row, build the row's aim with the commander and the skill; Search; SelectTarget
// with the row's unit; GetTask.
// Expected: no step queued and no decal; the chain execution holds the warrior then Behind and
// the chain search; a unit not found gives no target and no search; the circle execution holds
// the area's results, the main target's own first, or the first other one when the area leaves
// its centre out.
TEST_F(ChainAimTest, TheAiPathBuildsTheExecutionWithoutDisplays)
{
    auto* rifle = Give("Test Sight Chain Rifle");
    auto* cannon = Give("Test Sight Circle Cannon");
    ASSERT_TRUE(rifle && cannon);
    PlayOut();
    kept.clear();
    auto aim = std::make_shared<Cindral::Dungeon::Attacks::Tasks::TaskSkillZephelRiflePrepare>(commander, rifle);
    aim->Search();
    aim->SelectTarget(warrior);
    auto built = std::dynamic_pointer_cast<Chain>(aim->GetTask(rifle));
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->GetTargetInfos().size(), 2u);
    EXPECT_EQ(built->GetTargetInfos()[0]->GetTarget(), warrior);
    EXPECT_EQ(built->GetTargetInfos()[1]->GetTarget(), behind);
    EXPECT_EQ(built->GetSearch(), aim->GetTargetSearchChain(aim->GetTargetInfo(warrior)));
    EXPECT_EQ(aim->GetConeShape(), nullptr);
    Keep();
    EXPECT_TRUE(kept.empty());

    aim->SelectTarget(behind);
    built = std::dynamic_pointer_cast<Chain>(aim->GetTask(rifle));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->GetTargetInfos().empty());
    EXPECT_EQ(built->GetSearch(), nullptr);
    EXPECT_FALSE(built->CanAttack());

    auto circle = std::make_shared<Cindral::Dungeon::Attacks::Tasks::TaskSkillTorsionCannonPrepare>(commander, cannon);
    EXPECT_TRUE(circle->ChainOnTheMainTarget());
    circle->Search();
    circle->SelectTarget(warrior);
    const auto blast = std::dynamic_pointer_cast<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute>(
        circle->GetTask(cannon));
    ASSERT_NE(blast, nullptr);
    std::vector<Entities::INodeDestroyable*> units;
    for (const auto& info : blast->GetTargetInfos()) units.push_back(info->GetTarget());
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0], warrior);
    EXPECT_THAT(units, ::testing::UnorderedElementsAre(warrior, behind, aside)) << "the whole disc of 3 around the warrior";
    EXPECT_NE(blast->GetTargetInfos()[0], circle->GetTargetInfo(warrior)) << "the main target's own area result leads";

    // An area that leaves out its own centre: the first other unit leads.
    auto* ring = Give("Test Sight Circle Ring");
    ASSERT_NE(ring, nullptr);
    auto ringAim = std::make_shared<Cindral::Dungeon::Attacks::Tasks::TaskSkillTorsionCannonPrepare>(commander, ring);
    ringAim->Search();
    ringAim->SelectTarget(warrior);
    const auto ringBlast = std::dynamic_pointer_cast<Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute>(
        ringAim->GetTask(ring));
    ASSERT_NE(ringBlast, nullptr);
    ASSERT_FALSE(ringBlast->GetTargetInfos().empty());
    const auto chainFound = ringAim->GetTargetSearchChain(ringAim->GetTargetInfo(warrior))->GetTargets();
    ASSERT_FALSE(chainFound.empty());
    EXPECT_EQ(ringBlast->GetTargetInfos()[0], chainFound.front());
    EXPECT_NE(ringBlast->GetTargetInfos()[0]->GetTarget(), warrior);
    Keep();
    EXPECT_TRUE(kept.empty());
}

} // namespace ChainAimTests
} // namespace SingleTargetAimTests
