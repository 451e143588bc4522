#include "tasks/attacks/ChainAimFixture.h"

#include "blackbox/BlackboxText.h"
#include "support/AimStepNames.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/ColorConstant.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "framework/rendering/decals/UnlitConeObject.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "platform/core/LogType.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
#include "tasks/unitturn/TaskINodeSkillableSkillTargetDestroyableExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetMultiProjectilesPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepExecute.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetSweepPrepare.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/contexts/GameContextBattleSkillAttackConeAreaTargetsPrepare.h"
#include "ui/hud/HUDRadiusNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace SingleTargetAimTests {
namespace ConeAimTests {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Cone = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetsPrepare;
using Sweep = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetSweepExecute;
using Volley = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetMultiProjectilesExecute;
using Cindral::Dungeon::Timelines::StepHUDINodeAimTarget;
using Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow;
using Kind = AudioCall::Kind;
namespace Grids = Cindral::Dungeon::Grids;
namespace UnitTurn = Cindral::Dungeon::UnitTurn;

constexpr const char* kForbidden = "StepUIPostFXShow";

using AimStepNames::Describe;
using AimStepNames::Described;

float Yaw(const Brasswick::Engine::Transform& transform)
{
    const float yaw = std::fmod(transform.EulerAngles().y + 360.0f, 360.0f);
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// The commander on (10, 5) faces +z, where "Ahead" stands on (10, 8), 3 cells away; the warrior
// on (14, 5), along +x, is out of the first aim's 90° cone.
class ConeAimTest : public ChainAimFixture {
protected:
    void SetUp() override
    {
        ChainAimFixture::SetUp();
        if (HasFatalFailure()) return;
        aside = Enemy("Ahead", 10, 8);
        ASSERT_NE(aside, nullptr);
    }

    std::shared_ptr<Cone> ConeAim(const std::string& skill) { return Aim<Cone>(skill); }
    // A click released over the floor point of the world point.
    void ClickAt(Cone& aim, const glm::vec3& world)
    {
        const glm::vec3 screen = rig->mainCamera.Get()->WorldToScreenPoint(world);
        aim.OnLeftClickUpAsButton(glm::vec2(screen.x, screen.y));
    }

    Cindral::Dungeon::Entities::NodeVexilWarrior* aside = nullptr;
};

// What: activation and the first aim.
// Actions: aim the 90°, 0-5 flamer.
// Expected: the context at SUB1, the validate button and the direction hint offered at once;
// the aimed point one unit ahead of the commander; Ahead marked with its aim line from the
// commander (offset 1) and its preview, the cone's cells in the enemy colour and none of the
// commander's; the decal at the commander's centre, 10 high, 10 long, turned along +z (yaw 0
// less 90) after the frame that follows its making.
TEST_F(ConeAimTest, TheFirstAimPointsAheadMarksTheConeAndTurnsTheDecal)
{
    const auto aim = ConeAim("Test Sight Cone Flamer");
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextBattleSkillAttackConeAreaTargetsPrepare::Instance(), -1));
    EXPECT_EQ(Of<Cindral::Dungeon::Timelines::StepUITouchMessageShow>(kept).size(), 1u);
    const auto buttons = Described(kept, {"StepUIBtnTouchValidate"});
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.back(), "StepUIBtnTouchValidateShow");

    const glm::vec3 centre = commander->GetCenterPosition();
    EXPECT_NEAR(glm::distance(aim->GetTargetPosition(), centre + glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-4f);
    ASSERT_NE(aim->GetSearch(), nullptr);
    ASSERT_EQ(aim->GetSearch()->GetTargets().size(), 1u);
    EXPECT_EQ(aim->GetSearch()->GetTargets()[0]->GetTarget(), aside);
    EXPECT_THAT(Described(kept, {"StepHUDINodeSelect", "StepHUDINodeAimTarget", "StepHUDINodeTextInfoShow", "StepHUDGridRadiusNodeShow"}),
                ElementsAre("StepHUDINodeSelect", "StepHUDINodeAimTarget Ahead", "StepHUDINodeTextInfoShow Ahead",
                            "StepHUDGridRadiusNodeShow"));
    const auto lines = Of<StepHUDINodeAimTarget>(kept);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->GetSource(), centre);
    EXPECT_EQ(lines[0]->GetDestination(), aside->GetCenterPosition());
    EXPECT_FLOAT_EQ(lines[0]->GetOffset(), 1.0f);
    const auto radius = Of<Cindral::Dungeon::Timelines::StepHUDGridRadiusNodeShow>(kept);
    ASSERT_EQ(radius.size(), 1u);
    EXPECT_FALSE(radius[0]->GetNodes().empty());
    for (Grids::GridNode* own : commander->GetGridNodes()) EXPECT_EQ(radius[0]->GetNodes().count(own), 0u);
    for (const auto& [node, cell] : radius[0]->GetShown()) {
        ASSERT_TRUE(cell && cell->projection);
        EXPECT_EQ(cell->projection->color, Cindral::Dungeon::Entities::ColorConstant::gridNodeEnemyColor);
    }

    auto* cone = aim->GetConeShape();
    ASSERT_NE(cone, nullptr);
    const auto& transform = cone->GetGameObject()->GetTransform();
    EXPECT_TRUE(cone->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(glm::distance(transform.Position(), centre), 0.0f, 1e-4f);
    EXPECT_NEAR(Yaw(transform), -90.0f, 1e-3f);
    EXPECT_NEAR(transform.LocalScale().x, 10.0f, 1e-5f);
    EXPECT_NEAR(transform.LocalScale().y, 10.0f, 1e-5f);
}

// What: the decal's height from the rule's vertical band. Actions: aim the banded cone.
// Expected: 4 high for a band from -1 to 3, 10 long for a reach of 5.
TEST_F(ConeAimTest, ABandedConeGetsItsBandsHeight)
{
    const auto aim = ConeAim("Test Sight Cone Banded");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetConeShape(), nullptr);
    const auto scale = aim->GetConeShape()->GetGameObject()->GetTransform().LocalScale();
    EXPECT_NEAR(scale.y, 4.0f, 1e-5f);
    EXPECT_NEAR(scale.x, 10.0f, 1e-5f);
}

// What: a re-aim by a click. Actions: click the floor under the warrior; then again.
// Expected: the aimed point at the commander's height; Ahead, who left the cone, loses its
// marker, aim line and text; the warrior is marked with its line and preview; the decal turns
// to +x. The second click appends the warrior's marks again.
TEST_F(ConeAimTest, AClickReAimsAtTheFloorAtTheUnitsHeightAndUnmarksTheUnitsThatLeft)
{
    const auto aim = ConeAim("Test Sight Cone Flamer");
    ASSERT_NE(aim, nullptr);
    const glm::vec3 floor = warrior->GetPosition();
    const auto steps = After([&] { ClickAt(*aim, floor); });

    EXPECT_NEAR(aim->GetTargetPosition().y, commander->GetCenterPosition().y, 1e-4f);
    EXPECT_NEAR(aim->GetTargetPosition().x, floor.x, 0.05f);
    EXPECT_NEAR(aim->GetTargetPosition().z, floor.z, 0.05f);
    EXPECT_THAT(Described(steps, {"StepHUDINodeUnSelect", "StepHUDINodeUnAimTarget", "StepHUDINodeTextInfoForceHide",
                                  "StepHUDINodeSelect", "StepHUDINodeAimTarget", "StepHUDINodeTextInfoShow"}),
                ElementsAre("StepHUDINodeUnSelect", "StepHUDINodeUnAimTarget", "StepHUDINodeTextInfoForceHide", "StepHUDINodeSelect",
                            "StepHUDINodeAimTarget Warrior", "StepHUDINodeTextInfoShow Warrior"));
    ASSERT_NE(aim->GetConeShape(), nullptr);
    EXPECT_NEAR(Yaw(aim->GetConeShape()->GetGameObject()->GetTransform()), 0.0f, 0.5f);

    // A unit that stays gets its marks appended again.
    const auto again = After([&] { ClickAt(*aim, floor); });
    EXPECT_THAT(Described(again, {"StepHUDINodeUnSelect", "StepHUDINodeSelect", "StepHUDINodeTextInfoShow"}),
                ElementsAre("StepHUDINodeSelect", "StepHUDINodeTextInfoShow Warrior"));
}

// What: a skill whose value has no damage type. Actions: aim the untyped cone.
// Expected: Ahead marked with its aim line, no floating text.
TEST_F(ConeAimTest, ADamageTypeOfNoneMarksWithoutText)
{
    const auto aim = ConeAim("Test Sight Cone Untyped");
    ASSERT_NE(aim, nullptr);
    EXPECT_THAT(Described(kept, {"StepHUDINodeSelect", "StepHUDINodeAimTarget", "StepHUDINodeTextInfoShow"}),
                ElementsAre("StepHUDINodeSelect", "StepHUDINodeAimTarget Ahead"));
}

// What: validation. Actions: validate the skill without an attack template; then an empty cone;
// then the flamer on the warrior.
// Expected: the forbidden effect twice, the aim still running; then the selection sound on the
// main camera, one strike of the warrior, the aim gone with its context, decal and hint.
TEST_F(ConeAimTest, ValidationIsRefusedWithoutAnAttackOrATargetAndElseStrikesTheCone)
{
    auto unarmed = ConeAim("Test Sight Cone Unarmed");
    ASSERT_NE(unarmed, nullptr);
    auto steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Described(steps, {kForbidden}), ElementsAre(kForbidden));
    EXPECT_EQ(BlackboxManager::GetSubTask<Cone>(false), unarmed);

    const auto aim = ConeAim("Test Sight Cone Flamer");
    ASSERT_NE(aim, nullptr);
    After([&] { ClickAt(*aim, commander->GetCenterPosition() + glm::vec3(-3.0f, 0.0f, -3.0f)); });
    ASSERT_TRUE(aim->GetSearch()->GetTargets().empty());
    steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Described(steps, {kForbidden}), ElementsAre(kForbidden));

    After([&] { ClickAt(*aim, warrior->GetPosition()); });
    ASSERT_EQ(aim->GetSearch()->GetTargets().size(), 1u);
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> decal(aim->GetConeShape()->GetGameObject());
    Recorder().Clear();
    StandInCalls::Clear();
    steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Sounds({Kind::OneShotAttached}), Contains("one-shot-attached event:/UI/M_UI_EnemySelection"));
    EXPECT_THAT(Notes({"Strike"}), ElementsAre("Strike Aldren Test Sight Cone Flamer 1 Warrior"));
    EXPECT_EQ(BlackboxManager::GetSubTask<Cone>(false), nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(Brasswick::GameSystems::Contexts::GameContextNone::Instance(), -1));
    EXPECT_TRUE(!decal || decal->IsDestroyPending());
    EXPECT_THAT(Described(steps, {"StepUITouchMessageHide", "StepUIBtnTouchValidateHide"}),
                ::testing::IsSupersetOf({"StepUITouchMessageHide", "StepUIBtnTouchValidateHide"}));
}

// What: the AI's path on aims never started. Actions: per row, build the row's aim with the
// commander and the skill, hand it a cone searched toward the warrior, and take the execution.
// Expected: no step and no decal; the sweep holds the search's targets in order and the aimed
// point; the volley holds them and the search; an execution of another shape is named in one
// error and is handed nothing.
TEST_F(ConeAimTest, TheAiPathBuildsTheExecutionWithoutDisplays)
{
    struct Row {
        const char* skill;
        bool volleyAim;
        const char* error;
    };
    for (const Row& row : {Row{"Test Sight Cone Flamer", false, nullptr}, Row{"Test Sight Cone Volley", true, nullptr},
                           Row{"Test Sight Cone Mismatched", false, "not a sweep execution"}}) {
        SCOPED_TRACE(row.skill);
        Data::ISkill* skill = Give(row.skill);
        ASSERT_NE(skill, nullptr);
        PlayOut();
        kept.clear();
        log.entries.clear();
        std::shared_ptr<Cone> aim;
        if (row.volleyAim) {
            aim = std::make_shared<Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetMultiProjectilesPrepare>(commander, skill);
        } else {
            aim = std::make_shared<Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackConeAreaTargetSweepPrepare>(commander, skill);
        }
        auto search = std::make_shared<Grids::TargetDestroyableSearch>(
            commander, skill->Get<Data::SkillBehaviourTarget>()->GetDefaultInfo());
        const glm::vec3 aimed = warrior->GetCenterPosition();
        search->SetLookAt(aimed);
        search->AddExcludedTarget(static_cast<Entities::INodeDestroyable*>(commander));
        search->SearchTarget(true);
        ASSERT_EQ(search->GetTargets().size(), 1u);
        aim->SetSearch(search, aimed);

        const auto built = aim->GetTask(skill);
        ASSERT_NE(built, nullptr);
        const auto* attack = dynamic_cast<const UnitTurn::Tasks::TaskINodeSkillableSkillTargetDestroyableExecute*>(built.get());
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(attack->GetTargetInfos(), search->GetTargets());
        if (const auto* sweep = dynamic_cast<const Sweep*>(built.get())) {
            ASSERT_TRUE(sweep->GetTargetPoint().has_value());
            EXPECT_EQ(*sweep->GetTargetPoint(), aimed);
        }
        if (const auto* volley = dynamic_cast<const Volley*>(built.get()); volley && row.volleyAim) {
            EXPECT_EQ(volley->GetSearch(), search);
        }
        if (row.error) {
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1);
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {row.skill, row.error}), 1);
            ASSERT_NE(dynamic_cast<const Volley*>(built.get()), nullptr);
            EXPECT_EQ(dynamic_cast<const Volley*>(built.get())->GetSearch(), nullptr);
        } else {
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
        }
        EXPECT_EQ(aim->GetConeShape(), nullptr);
        Keep();
        EXPECT_THAT(kept, IsEmpty());
    }
}

// What: the gamepad. Actions: with the gamepad active, aim the flamer.
// Expected: the warrior still found, no cell collected nor lit.
TEST_F(ConeAimTest, WithTheGamepadTheConeCollectsNoCells)
{
    Controller::SetOverrideControllerType(Controller::CONTROLLER_TYPE::GAMEPAD);
    const auto aim = ConeAim("Test Sight Cone Flamer");
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->GetSearch(), nullptr);
    EXPECT_EQ(aim->GetSearch()->GetTargets().size(), 1u);
    EXPECT_TRUE(aim->GetSearch()->GetNodes().empty());
}

// What: cone skills whose first rule is no cone. Actions: load the refused content: a volley aim
// and a sweep execution over circles. Expected: one load error each, naming its file and
// targetInfos[0].areaRange.
TEST_F(ConeAimTest, AConeSkillWithoutAConeAsItsFirstRuleIsALoadError)
{
    const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "cone-refused");
    ASSERT_EQ(loaded.errors.size(), 2u);
    for (const char* file : {"test-cone-refused-aim.json", "test-cone-refused-sweep.json"}) {
        SCOPED_TRACE(file);
        const auto named = std::count_if(loaded.errors.begin(), loaded.errors.end(), [&](const std::string& error) {
            return error.find(file) != std::string::npos && error.find("targetInfos[0].areaRange") != std::string::npos;
        });
        EXPECT_EQ(named, 1);
    }
}

} // namespace ConeAimTests
} // namespace SingleTargetAimTests
