#include "tasks/attacks/SingleTargetAimFixture.h"

#include "blackbox/BlackboxText.h"
#include "support/AimStepNames.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "grid/TargetDestroyableInfo.h"
#include "helpers/NodeName.h"
#include "platform/core/LogType.h"
#include "platform/render/Camera.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "ui/contexts/GameContextBattleSkillAttackLineThroughtTargets.h"
#include "ui/input/InputInterpreterGamepadCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace SingleTargetAimTests {
namespace LineAimTests {

using ::testing::Contains;
using ::testing::ElementsAre;
using LineAim = Cindral::Dungeon::Attacks::Tasks::TaskSkillAttackLineThroughtTargetsPrepare;
using Cindral::Dungeon::Timelines::StepHUDINodeAimTarget;
using Kind = AudioCall::Kind;

constexpr const char* kForbidden = "StepUIPostFXShow";

using AimStepNames::Describe;
using AimStepNames::Described;

// The commander on (10, 5) faces +z, where "Ahead" stands on (10, 8); the warrior on (14, 5)
// is off the first line.
class LineAimTest : public SingleTargetAimFixture {
protected:
    void SetUp() override
    {
        SingleTargetAimFixture::SetUp();
        if (HasFatalFailure()) return;
        ahead = Enemy("Ahead", 10, 8);
        ASSERT_NE(ahead, nullptr);
    }
    void ClickAt(LineAim& aim, const glm::vec3& world)
    {
        const glm::vec3 screen = rig->mainCamera.Get()->WorldToScreenPoint(world);
        aim.OnLeftClickUpAsButton(glm::vec2(screen.x, screen.y));
    }

    Cindral::Dungeon::Entities::NodeVexilWarrior* ahead = nullptr;
};

// What: the line aim from activation to validation.
// Actions: aim the lance; click the floor under the warrior; validate; aim again and validate
// a line that touches nobody.
// Expected: the context at SUB1 and the validate button; the first line 10 ahead, 1 up, through
// Ahead, marked with its preview, drawn on the commander from 1 above its centre, offset 0;
// the click moves the line onto the warrior and unmarks Ahead; validation plays the selection
// sound and strikes the warrior, the aim gone with its context and the gamepad snapping back
// on; an empty line is refused with the forbidden effect.
TEST_F(LineAimTest, TheLineIsDrawnTurnedByClicksAndValidatedOnItsUnits)
{
    Cindral::Dungeon::UI::InputInterpreterGamepadCamera::SetSnapping(false);
    auto aim = Aim<LineAim>("Test Sight Line Lance");
    ASSERT_NE(aim, nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(Cindral::Contexts::GameContextBattleSkillAttackLineThroughtTargets::Instance(), -1));
    EXPECT_THAT(Described(kept, {"StepUIBtnTouchValidate"}), Contains("StepUIBtnTouchValidateShow"));
    ASSERT_EQ(aim->GetTargetInfos().size(), 1u);
    EXPECT_EQ(aim->GetTargetInfos()[0]->GetTarget(), ahead);
    const glm::vec3 start = commander->GetCenterPosition() + glm::vec3(0.0f, 1.0f, 0.0f);
    auto lines = Of<StepHUDINodeAimTarget>(kept);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()->GetNode(), static_cast<Cindral::Dungeon::Entities::INode*>(commander));
    EXPECT_EQ(lines.back()->GetSource(), start);
    EXPECT_EQ(lines.back()->GetDestination(), aim->GetDestination());
    EXPECT_FLOAT_EQ(lines.back()->GetOffset(), 0.0f);
    EXPECT_THAT(Described(kept, {"StepHUDINodeSelect", "StepHUDINodeTextInfoShow"}),
                ElementsAre("StepHUDINodeSelect", "StepHUDINodeTextInfoShow Ahead"));

    auto steps = After([&] { ClickAt(*aim, warrior->GetPosition()); });
    ASSERT_EQ(aim->GetTargetInfos().size(), 1u);
    EXPECT_EQ(aim->GetTargetInfos()[0]->GetTarget(), warrior);
    EXPECT_THAT(Described(steps, {"StepHUDINodeUnSelect", "StepHUDINodeTextInfoForceHide", "StepHUDINodeSelect", "StepHUDINodeTextInfoShow"}),
                ElementsAre("StepHUDINodeUnSelect", "StepHUDINodeTextInfoForceHide", "StepHUDINodeSelect",
                            "StepHUDINodeTextInfoShow Warrior"));

    Recorder().Clear();
    StandInCalls::Clear();
    steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Sounds({Kind::OneShotAttached}), Contains("one-shot-attached event:/UI/M_UI_EnemySelection"));
    EXPECT_THAT(Notes({"Strike"}), ElementsAre("Strike Aldren Test Sight Line Lance 1 Warrior"));
    EXPECT_EQ(BlackboxManager::GetSubTask<LineAim>(false), nullptr);
    EXPECT_TRUE(GameContextSystem::HasContext(Brasswick::GameSystems::Contexts::GameContextNone::Instance(), -1));
    EXPECT_TRUE(Cindral::Dungeon::UI::InputInterpreterGamepadCamera::isSnapping);

    aim = Aim<LineAim>("Test Sight Line Lance");
    ASSERT_NE(aim, nullptr);
    After([&] { ClickAt(*aim, commander->GetPosition() + glm::vec3(-3.0f, 0.0f, -3.0f)); });
    ASSERT_TRUE(aim->GetTargetInfos().empty());
    steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_THAT(Described(steps, {kForbidden}), ElementsAre(kForbidden));
    EXPECT_EQ(BlackboxManager::GetSubTask<LineAim>(false), aim);
}

// What: a line aim over an execution of another shape. Actions: aim the mismatched lance at
// Ahead and validate. Expected: one error naming the skill, the forbidden effect, no strike.
TEST_F(LineAimTest, AnExecutionThatIsNoLineIsNamedAndNothingIsFired)
{
    const auto aim = Aim<LineAim>("Test Sight Line Mismatched");
    ASSERT_NE(aim, nullptr);
    ASSERT_EQ(aim->GetTargetInfos().size(), 1u);
    log.entries.clear();
    StandInCalls::Clear();
    const auto steps = After([&] { Buttons()->PressValidate(); });
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1) << log.Text();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Test Sight Line Mismatched", "not a line execution"}), 1);
    EXPECT_THAT(Described(steps, {kForbidden}), ElementsAre(kForbidden));
    EXPECT_THAT(Notes({"Strike"}), ::testing::IsEmpty());
}

} // namespace LineAimTests
} // namespace SingleTargetAimTests
