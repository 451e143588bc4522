// The presentation steps the attacks append on a unit: the timed turn toward a point, an
// animator parameter, the animators held still for a while, and an event raised on the node.

#include "actions/AttackFixture.h"

#include "blackbox/Step.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/StepINodeAnimateParameter.h"
#include "timelines/StepINodeAnimatorPauseForSeconds.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeTriggerEvent.h"
#include "timelines/TweenConfig.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace AttackTests {
namespace {

using Brasswick::Engine::Ease;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;
using Cindral::Dungeon::Timelines::StepINodeAnimateParameter;
using Cindral::Dungeon::Timelines::StepINodeAnimatorPauseForSeconds;
using Cindral::Dungeon::Timelines::StepINodeLookAt;
using Cindral::Dungeon::Timelines::StepNodeTriggerEvent;
using Cindral::Dungeon::Timelines::TweenConfig;
using Step = Cindral::Dungeon::Blackbox::Steps::Step;

// The angle in degrees about y of the transform's forward (0 along +z, 90 along +x).
float Yaw(const Transform& transform)
{
    const glm::vec3 forward = transform.TransformDirection({0, 0, 1});
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class AttackStepsTest : public AttackFixture {
protected:
    void SetUp() override
    {
        AttackFixture::SetUp();
        if (HasFatalFailure()) return;
        pivot = commander->GetPivot();
        ASSERT_NE(pivot, nullptr);
        pivot->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    }

    // Appends the step on the lane as a task does.
    static void Queue(const std::shared_ptr<Step>& step, LAYER lane = LAYER::CHARACTER_1)
    {
        OneActionTask host(nullptr);
        host.SetStepLayer(lane);
        host.AppendStep(step);
    }
    // The frame (from 1) in which the step was done, 0 when not within `limit` frames.
    int FramesUntilDone(const Step& step, int limit)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            app->Tick();
            if (step.IsCompleted()) return frame;
        }
        return 0;
    }
    // A point on the ground plane of the commander's pivot at that yaw, `distance` away.
    glm::vec3 PointAtYaw(float degrees, float distance = 5.0f, float height = 0.0f) const
    {
        const glm::vec3 from = pivot->GetTransform().Position();
        const float radians = glm::radians(degrees);
        return from + glm::vec3(std::sin(radians) * distance, height, std::cos(radians) * distance);
    }
    std::vector<Brasswick::Engine::Animator*> Animators(Entities::INode& unit)
    {
        std::vector<Brasswick::Engine::Animator*> found;
        for (auto* model : unit.GetNodeRenderer()->GetModels()) {
            if (auto* animator = model->Animator()) found.push_back(animator);
        }
        EXPECT_FALSE(found.empty());
        return found;
    }

    Brasswick::Engine::GameObject* pivot = nullptr;
};

// What is tested: the turn is a tween of the pivot lasting its angle over its speed, along
// its ease, about the vertical only. Actions: turn 90° at 90 °/s Linear and InSine, and 90°
// at 180 °/s toward a point above the ground. Expected: half-way the linear turn is at 45°
// and the InSine one well behind it; each ends in about angle / speed; the pivot stays level.
TEST_F(AttackStepsTest, LookAtTurnsThePivotForTheAngleOverTheSpeedAlongItsEase)
{
    struct Row {
        const char* name;
        float speed;
        Ease ease;
        float height;
        // Seconds the turn takes, and the yaw reached at half of them.
        float seconds;
        float halfWay;
    };
    const std::vector<Row> rows{
        {"linear", 90.0f, Ease::Linear, 0.0f, 1.0f, 45.0f},
        // 1 - cos(pi / 4) of the way at half the time.
        {"in sine", 90.0f, Ease::InSine, 0.0f, 1.0f, 90.0f * (1.0f - std::cos(glm::radians(45.0f)))},
        {"twice as fast, point above", 180.0f, Ease::Linear, 3.0f, 0.5f, 45.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        pivot->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        auto step = std::make_shared<StepINodeLookAt>(commander, PointAtYaw(90.0f, 5.0f, row.height), row.speed, row.ease);
        Queue(step);
        const int frames = static_cast<int>(std::lround(row.seconds * 30.0f));
        // The step starts in the first frame, the tween runs from the next.
        for (int frame = 0; frame < 1 + frames / 2; ++frame) app->Tick();
        EXPECT_NEAR(Yaw(pivot->GetTransform()), row.halfWay, 4.0f);
        EXPECT_FALSE(step->IsCompleted());
        const int done = FramesUntilDone(*step, 2 * frames);
        EXPECT_GE(done + 1 + frames / 2, frames) << "not before the turn's time";
        EXPECT_LE(done + 1 + frames / 2, frames + 3);
        EXPECT_NEAR(Yaw(pivot->GetTransform()), 90.0f, 1e-2f);
        const glm::vec3 up = pivot->GetTransform().TransformDirection({0, 1, 0});
        EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "turned about the vertical only";
    }
}

// What is tested: the cases that give no tween. Actions: speed 0 and below, a point straight
// above the pivot, a point with NaN, and a unit without pivot. Expected: the speeds snap in
// the first frame; no direction leaves the pivot as it was, finite; all end in the first frame.
TEST_F(AttackStepsTest, LookAtSnapsAtNoSpeedAndLeavesThePivotWithoutDirection)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        glm::vec3 offset;
        float speed;
        float yaw;
    };
    const std::vector<Row> rows{
        {"speed 0", {-5, 0, 0}, 0.0f, -90.0f},
        {"speed below 0", {0, 0, -5}, -10.0f, 180.0f},
        {"straight above", {0, 4, 0}, 500.0f, 30.0f},
        {"not a number", {nan, 0, 2}, 500.0f, 30.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        pivot->GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        auto step = std::make_shared<StepINodeLookAt>(commander, pivot->GetTransform().Position() + row.offset, row.speed,
                                                      Ease::InSine);
        Queue(step);
        EXPECT_EQ(FramesUntilDone(*step, 5), 1);
        const glm::quat rotation = pivot->GetTransform().Rotation();
        EXPECT_TRUE(std::isfinite(rotation.w) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
                    std::isfinite(rotation.z));
        const float yaw = Yaw(pivot->GetTransform());
        EXPECT_NEAR(std::abs(yaw - row.yaw) > 180.0f ? 360.0f - std::abs(yaw - row.yaw) : std::abs(yaw - row.yaw), 0.0f,
                    1e-2f);
    }

    SCOPED_TRACE("no pivot");
    Entities::Node* node = commander->Get();
    node->SetPivot(nullptr);
    const glm::quat before = commander->GetGameObject()->GetTransform().Rotation();
    auto step = std::make_shared<StepINodeLookAt>(commander, glm::vec3(100, 0, 100), 90.0f, Ease::Linear);
    Queue(step);
    EXPECT_EQ(FramesUntilDone(*step, 5), 1);
    EXPECT_EQ(commander->GetGameObject()->GetTransform().Rotation(), before);
    node->SetPivot(pivot);
}

// What is tested: a new turn first kills the unit's turn in flight, and only that one.
// Actions: a slow turn toward +x, then on another lane a quick one toward -x, while another
// object's look-at tween runs. Expected: the first step ends when the second starts; the
// pivot ends facing -x; the other object's tween still runs.
TEST_F(AttackStepsTest, LookAtKillsTheUnitsTurnInFlight)
{
    auto other = Tweens::LookAt(warrior->GetPivot()->GetTransform(), {100, 0, 0}, 10.0f);
    other->SetId(TweenConfig::IdFor(*warrior->GetPivot(), TweenConfig::ID::TWEEN_LOOK_AT));
    auto slow = std::make_shared<StepINodeLookAt>(commander, PointAtYaw(90.0f), 10.0f, Ease::Linear);
    Queue(slow);
    for (int frame = 0; frame < 3; ++frame) app->Tick();
    ASSERT_FALSE(slow->IsCompleted());
    auto quick = std::make_shared<StepINodeLookAt>(commander, PointAtYaw(-90.0f), 500.0f, Ease::Linear);
    Queue(quick, LAYER::CHARACTER_2);
    app->Tick();
    app->Tick();
    EXPECT_TRUE(slow->IsCompleted()) << "killed by the new turn";
    EXPECT_NE(FramesUntilDone(*quick, 30), 0);
    EXPECT_NEAR(Yaw(pivot->GetTransform()), -90.0f, 1e-2f);
    EXPECT_TRUE(other->IsActive()) << "another unit's turn is its own";
    other->Kill();
}

// What is tested: the animator parameter and pause steps on every model of the unit.
// Actions: set "Melee_Power" to 3 and a parameter the controller lacks; pause the animators
// 0.5 s and queue a mark after it. Expected: the parameter reads 3, the unknown one stays
// unknown, both end in the first frame; the speed is 0 from the first frame, 1 again once the
// 0.5 s are over, when the lane goes on.
TEST_F(AttackStepsTest, ParameterIsSetAndPauseHoldsTheAnimatorsForItsSeconds)
{
    Animate(*commander);
    auto power = std::make_shared<StepINodeAnimateParameter>(commander, "Melee_Power", 3.0f);
    auto unknown = std::make_shared<StepINodeAnimateParameter>(commander, "No_Such_Parameter", 1.0f);
    Queue(power);
    Queue(unknown);
    EXPECT_EQ(FramesUntilDone(*unknown, 3), 1);
    for (auto* animator : Animators(*commander)) {
        EXPECT_FLOAT_EQ(animator->GetFloat("Melee_Power"), 3.0f);
        EXPECT_FALSE(animator->HasParameter("No_Such_Parameter"));
    }

    auto pause = std::make_shared<StepINodeAnimatorPauseForSeconds>(commander, 0.5f);
    auto after = std::make_shared<StepNodeTriggerEvent>(commander, EVENT::Attack_Hit);
    Queue(pause);
    Queue(after);
    app->Tick();
    for (auto* animator : Animators(*commander)) EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
    const int done = FramesUntilDone(*pause, 30);
    EXPECT_GE(done + 1, 15);
    EXPECT_LE(done + 1, 17);
    for (auto* animator : Animators(*commander)) EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    EXPECT_FALSE(after->IsCompleted() && done == 0);
    app->Tick();
    EXPECT_TRUE(after->IsCompleted());
}

// What is tested: the raised event is latched on the node and heard by its listeners; a unit
// missing is reported. Expected: one listener call with the name, the
// event kept until one check takes it; the step without unit ends on its next frame.
TEST_F(AttackStepsTest, TriggerEventLatchesTheEventOnTheNode)
{
    Entities::Node* node = warrior->Get();
    std::vector<std::string> heard;
    const int listener = node->AddOnEventTriggered([&heard](const std::string& name) { heard.push_back(name); });
    auto raise = std::make_shared<StepNodeTriggerEvent>(warrior, EVENT::Attack_Hit_End);
    Queue(raise);
    EXPECT_EQ(FramesUntilDone(*raise, 3), 1);
    node->RemoveOnEventTriggered(listener);
    EXPECT_EQ(heard, (std::vector<std::string>{"Attack_Hit_End"}));
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit_End"));
    EXPECT_FALSE(node->CheckTriggerEvent("Attack_Hit_End")) << "taken by the first check";
    EXPECT_FALSE(node->CheckTriggerEvent("Attack_Hit"));

    // Without a node the step is reported and lets its lane go on the next frame.
    auto late = std::make_shared<StepNodeTriggerEvent>(nullptr, EVENT::Attack_Hit);
    Queue(late);
    EXPECT_EQ(FramesUntilDone(*late, 3), 2);
}

} // namespace
} // namespace AttackTests
