#include "StepFixture.h"

#include "blackbox/StepCameraAddMainObject.h"
#include "blackbox/StepCameraBounds.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraClearMainObjects.h"
#include "blackbox/StepCameraFollow.h"
#include "blackbox/StepCameraRotateXTo.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepCameraSetCinematicZoom.h"
#include "blackbox/StepCameraSetState.h"
#include "blackbox/StepCameraShake.h"
#include "blackbox/StepCameraShakeBlock.h"
#include "blackbox/StepCameraZoomBy.h"
#include "blackbox/StepCameraZoomTo.h"
#include "blackbox/StepWait.h"
#include "framework/camera/CameraContainer.h"
#include "framework/camera/CameraShake.h"
#include "framework/rendering/Engine3D.h"
#include "framework/rendering/EngineConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/TaskCameraControl.h"
#include "timelines/StepCameraCenterViewPointsEnd.h"
#include "timelines/StepCameraCenterViewPointsStart.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace BlackboxTests {
namespace {

using Brasswick::Camera::CameraContainer;
using Brasswick::Engine::GameObject;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;
using Cindral::Dungeon::UI::ControllerManager;

// The shipped camera rig in a 3D view, made the task manager's camera (so it has its camera
// control task).
class CameraSteps : public StepFixture {
public:
    CameraSteps()
    {
        scene->CreateGameObject("Engine3D")->AddComponent<Brasswick::Rendering::Engine3D>();
        rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<CameraContainer>();
        BlackboxManager::SetCamera(rig);
        Tick();
        BlackboxManager::ActiveCamera();
        // The camera control's touch buttons step finds no mission screen here: it ends a
        // frame later.
        for (int frame = 0; frame < 10 && !BlackboxManager::GetTimeline()->IsEmpty(); ++frame) Tick();
        log.entries.clear();
    }
    ~CameraSteps()
    {
        BlackboxManager::SetCamera(nullptr);
        ControllerManager::ResetForTests();
        Brasswick::Rendering::EngineConfig::Reset();
    }
    Cindral::Dungeon::Battle::Tasks::TaskCameraControl& Control() { return *BlackboxManager::GetCameraTask(); }

    CameraContainer* rig = nullptr;
};

// What is tested: each camera step that is done at once calls its rig operation with its values.
// Actions: play each step on the shipped rig, then let the rig animate for 2 s.
// Expected: done in the frame it starts; the rig ends in the state the operation gives.
TEST(CameraStepsTest, EachInstantStepCallsItsRigOperationWithItsValuesAndIsDoneInItsFirstFrame)
{
    using Make = std::function<std::shared_ptr<Steps::IStep>(CameraContainer*, GameObject*)>;
    using Check = std::function<void(CameraContainer&, GameObject*)>;
    const struct {
        const char* name;
        Make make;
        Check check;
    } cases[] = {
        {"add main object",
         [](CameraContainer* c, GameObject* o) { return std::make_shared<Steps::StepCameraAddMainObject>(c, &o->GetTransform()); },
         [](CameraContainer& c, GameObject* o) {
             ASSERT_EQ(c.mainObjects.size(), 1u);
             EXPECT_EQ(c.mainObjects[0].Get(), &o->GetTransform());
         }},
        {"clear main objects",
         [](CameraContainer* c, GameObject* o) {
             c->AddMainObject(&o->GetTransform());
             return std::make_shared<Steps::StepCameraClearMainObjects>(c);
         },
         [](CameraContainer& c, GameObject*) { EXPECT_TRUE(c.mainObjects.empty()); }},
        {"bounds",
         [](CameraContainer* c, GameObject*) {
             return std::make_shared<Steps::StepCameraBounds>(c, Brasswick::Engine::Bounds{glm::vec3(4, 0, 4), glm::vec3(2, 1, 2)});
         },
         [](CameraContainer& c, GameObject*) {
             ASSERT_NE(c.floorBounds, nullptr);
             EXPECT_EQ(c.floorBounds->Get().center, glm::vec3(4, 0, 4));
             // The rig is kept inside the box.
             EXPECT_NEAR(c.GetTransform()->Position().x, 2.0f, 1e-4f);
         }},
        {"rotate x", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraRotateXTo>(c, 60.0f, 0.5f); },
         [](CameraContainer& c, GameObject*) { EXPECT_NEAR(c.pivot->EulerAngles().x, 60.0f, 1e-3f); }},
        {"rotate y", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraRotateYTo>(c, 90.0f, 0.5f); },
         [](CameraContainer& c, GameObject*) { EXPECT_NEAR(c.GetRotationY(), 90.0f, 1e-3f); }},
        {"cinematic zoom", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraSetCinematicZoom>(c, -12.0f); },
         [](CameraContainer& c, GameObject*) { EXPECT_EQ(c.GetZoomCinematic(), -12.0f); }},
        {"state",
         [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraSetState>(c, CameraContainer::MOD::FREE); },
         [](CameraContainer& c, GameObject*) { EXPECT_EQ(c.mod, CameraContainer::MOD::FREE); }},
        {"shake", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraShake>(c, 0.8f); },
         [](CameraContainer&, GameObject*) {}},
        {"shake block", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraShakeBlock>(c, 0.4f); },
         [](CameraContainer& c, GameObject*) { EXPECT_EQ(c.shake->blockedTrauma, 0.4f); }},
        {"zoom to", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraZoomTo>(c, -30.0f, 0.5f); },
         [](CameraContainer& c, GameObject*) { EXPECT_NEAR(c.GetCurrentZoom(), -30.0f, 1e-3f); }},
        {"zoom by",
         [](CameraContainer* c, GameObject*) {
             c->ZoomTo(-20.0f, 0.0f);
             return std::make_shared<Steps::StepCameraZoomBy>(c, -5.0f, 0.5f);
         },
         [](CameraContainer& c, GameObject*) { EXPECT_NEAR(c.GetCurrentZoom(), -25.0f, 1e-3f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSteps fixture;
        GameObject* node = fixture.scene->CreateGameObject("Node");
        auto step = c.make(fixture.rig, node);
        fixture.Append(step);
        const float traumaBefore = fixture.rig->shake->trauma;
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
        // Once the step is dropped (the sub-lane's last step is another one), what the rig was
        // given must outlive it.
        fixture.Append(std::make_shared<Steps::StepWait>(0.0f));
        step.reset();
        if (std::string(c.name) == "shake") {
            EXPECT_GT(fixture.rig->shake->trauma, traumaBefore);
        }
        fixture.Tick(8);
        c.check(*fixture.rig, node);
        EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();
    }
}

// What is tested: the centring step lasts the duration the rig returns, compared strictly.
// Actions: centre on points 5 (at speed 10: 0.5 s) and 0 away, once with a frame of no time first.
// Expected: the 0.5 s move ends in frame 3 (0.5 is not above 0.5), the still one in frame 1 only
// when that frame's delta is above 0.
TEST(CameraStepsTest, CentringLastsTheRigsDurationAndEndsOnceStrictlyPastIt)
{
    const struct {
        const char* name;
        glm::vec3 point;
        bool stillFrameFirst;
        int frames;
    } cases[] = {
        {"0.5 s move", {5, 0, 0}, false, 3},
        {"no move", {0, 0, 0}, false, 1},
        {"no move, a frame of no time first", {0, 0, 0}, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraSteps fixture;
        int completions = 0;
        auto step = std::make_shared<Steps::StepCameraCenter>(fixture.rig, c.point, 0.0f, 10.0f, [&] { ++completions; });
        fixture.Append(step);
        if (c.stillFrameFirst) {
            Brasswick::Engine::Time::SetTimeScale(0.0f);
            fixture.Tick();
            EXPECT_FALSE(step->IsCompleted());
            Brasswick::Engine::Time::SetTimeScale(kQuarterSecondScale);
            EXPECT_EQ(fixture.FramesUntilDone(*step) + 1, c.frames);
        } else {
            EXPECT_EQ(fixture.FramesUntilDone(*step), c.frames);
        }
        fixture.Tick(2);
        EXPECT_NEAR(fixture.rig->GetTransform()->Position().x, c.point.x, 1e-4f);
        EXPECT_EQ(completions, c.point.x > 0.0f ? 1 : 0) << "the rig calls back when its move ends";
    }
}

// What is tested: the centring step's speed when none is given.
// Actions: build steps for points 4, 10 and 30 away from the rig, without a speed.
// Expected: 10, 10 and 30 (the distance when above 10), measured when the step is built.
TEST(CameraStepsTest, CentringWithoutASpeedMovesAtTenOrAtTheDistanceBeyondTen)
{
    CameraSteps fixture;
    const struct {
        float distance;
        float speed;
    } cases[] = {{4.0f, 10.0f}, {10.0f, 10.0f}, {30.0f, 30.0f}};
    for (const auto& c : cases) {
        Steps::StepCameraCenter step(fixture.rig, {0, 0, c.distance}, 0.0f);
        EXPECT_EQ(step.GetSpeed(), c.speed) << c.distance;
    }
    Steps::StepCameraCenter step(fixture.rig, {0, 0, 30}, 0.0f);
    fixture.rig->GetTransform()->SetPosition({0, 0, 25});
    EXPECT_EQ(step.GetSpeed(), 30.0f) << "the distance is taken when the step is built";
}

// What is tested: with DisableControlCamera the camera control is off for the move.
// Actions: centre 5 away with the control switched off, once in full and once cut by a duration.
// Expected: the control task is off from the start until the step's end, then on again.
TEST(CameraStepsTest, CentringWithTheControlDisabledSwitchesItOffUntilItsEndEvenWhenCutShort)
{
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut by a custom duration" : "full move");
        CameraSteps fixture;
        auto step = std::make_shared<Steps::StepCameraCenter>(fixture.rig, glm::vec3(5, 0, 0), 0.0f, 10.0f);
        step->DisableControlCamera();
        if (cut) step->SetCustomDuration(0.25f);
        fixture.Append(step);
        ASSERT_TRUE(fixture.Control().IsActive());
        bool offWhilePlaying = true;
        int frames = 0;
        while (!step->IsCompleted() && frames < 20) {
            fixture.Tick();
            ++frames;
            if (!step->IsCompleted()) offWhilePlaying = offWhilePlaying && !fixture.Control().IsActive();
        }
        EXPECT_EQ(frames, cut ? 1 : 3);
        EXPECT_TRUE(offWhilePlaying);
        EXPECT_TRUE(fixture.Control().IsActive());
    }
}

// What is tested: the framing steps switch camera moving off and on for gamepad and touch only.
// Actions: play a framing start, then a framing end, with each input device.
// Expected: the mouse leaves moving on throughout; gamepad and touch switch it off at the start
// and on at the end. The start lasts the rig's framing duration; its setters change nothing.
TEST(CameraStepsTest, FramingSwitchesCameraMovingOffAndOnForGamepadAndTouchOnly)
{
    using TYPE = ControllerManager::CONTROLLER_TYPE;
    const struct {
        TYPE device;
        bool moveDuringFraming;
    } cases[] = {{TYPE::MOUSE, true}, {TYPE::GAMEPAD, false}, {TYPE::TOUCH, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        CameraSteps fixture;
        ControllerManager::SetOverrideControllerType(c.device);
        const std::vector<glm::vec3> points{{5, 0, 0}, {5, 0, 2}};
        auto start = std::make_shared<Steps::StepCameraCenterViewPointsStart>(fixture.rig, points, 10.0f);
        EXPECT_EQ(&start->DisableControlCamera(), start.get());
        fixture.Append(start);
        // The centroid (5, 0, 1) is about 5.1 away: 0.51 s at speed 10, so the third frame.
        EXPECT_EQ(fixture.FramesUntilDone(*start), 3);
        EXPECT_EQ(fixture.Control().IsActiveMove(), c.moveDuringFraming);
        auto end = std::make_shared<Steps::StepCameraCenterViewPointsEnd>(fixture.rig);
        EXPECT_EQ(&end->EnableControlCamera(), end.get());
        fixture.Append(end);
        EXPECT_EQ(fixture.FramesUntilDone(*end), 1);
        EXPECT_TRUE(fixture.Control().IsActiveMove());
        EXPECT_TRUE(fixture.Control().IsActive()) << "the framing leaves the control itself alone";
    }
}

// What is tested: the follow step lasts its wait time and leaves the rig following.
// Actions: follow a node for 2 s, moving the node after the step ended.
// Expected: done in frame 8 (2 s); the rig still follows and goes after the moved node.
TEST(CameraStepsTest, FollowLastsItsWaitTimeAndTheRigKeepsFollowing)
{
    CameraSteps fixture;
    GameObject* node = fixture.scene->CreateGameObject("Node");
    auto step = std::make_shared<Steps::StepCameraFollow>(fixture.rig, &node->GetTransform(), 2.0f, 0.0f);
    fixture.Append(step);
    EXPECT_EQ(fixture.FramesUntilDone(*step), 8);
    EXPECT_TRUE(fixture.rig->HasFollow());
    node->GetTransform().SetPosition({6, 0, 0});
    fixture.Tick(60);
    EXPECT_NEAR(fixture.rig->GetTransform()->Position().x, 6.0f, 0.05f);
}

// What is tested: every camera step without a live rig.
// Actions: play each step with no rig and with a rig destroyed after the step was built.
// Expected: each ends in its first frame with one warning; the control switches are untouched.
TEST(CameraStepsTest, AStepWhoseRigIsMissingOrDestroyedEndsAtOnceWithOneWarning)
{
    using Make = std::function<std::shared_ptr<Steps::IStep>(CameraContainer*, GameObject*)>;
    const std::vector<std::pair<const char*, Make>> kinds{
        {"add", [](CameraContainer* c, GameObject* o) { return std::make_shared<Steps::StepCameraAddMainObject>(c, &o->GetTransform()); }},
        {"bounds", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraBounds>(c, Brasswick::Engine::Bounds{}); }},
        {"center",
         [](CameraContainer* c, GameObject*) {
             auto step = std::make_shared<Steps::StepCameraCenter>(c, glm::vec3(5, 0, 0), 0.0f);
             step->DisableControlCamera();
             return step;
         }},
        {"framing start", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraCenterViewPointsStart>(c, std::vector<glm::vec3>{{5, 0, 0}}, 10.0f); }},
        {"framing end", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraCenterViewPointsEnd>(c); }},
        {"clear", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraClearMainObjects>(c); }},
        {"follow", [](CameraContainer* c, GameObject* o) { return std::make_shared<Steps::StepCameraFollow>(c, &o->GetTransform(), 2.0f, 0.0f); }},
        {"rotate x", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraRotateXTo>(c, 1.0f, 1.0f); }},
        {"rotate y", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraRotateYTo>(c, 1.0f, 1.0f); }},
        {"cinematic", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraSetCinematicZoom>(c, 1.0f); }},
        {"state", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraSetState>(c, CameraContainer::MOD::FREE); }},
        {"shake", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraShake>(c, 1.0f); }},
        {"shake block", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraShakeBlock>(c, 1.0f); }},
        {"zoom by", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraZoomBy>(c, 1.0f, 1.0f); }},
        {"zoom to", [](CameraContainer* c, GameObject*) { return std::make_shared<Steps::StepCameraZoomTo>(c, 1.0f, 1.0f); }},
    };
    for (bool destroyed : {false, true}) {
        CameraSteps fixture;
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
        GameObject* node = fixture.scene->CreateGameObject("Node");
        std::vector<std::shared_ptr<Steps::IStep>> steps;
        for (const auto& [name, make] : kinds) {
            steps.push_back(make(destroyed ? fixture.rig : nullptr, node));
        }
        if (destroyed) GameObject::DestroyImmediate(fixture.rig->GetGameObject());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(std::string(kinds[i].first) + (destroyed ? " destroyed" : " none"));
            fixture.log.entries.clear();
            fixture.Append(steps[i]);
            EXPECT_EQ(fixture.FramesUntilDone(*steps[i]), 1);
            EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
            EXPECT_TRUE(fixture.Control().IsActive());
            EXPECT_TRUE(fixture.Control().IsActiveMove());
        }
    }
}

} // namespace
} // namespace BlackboxTests
