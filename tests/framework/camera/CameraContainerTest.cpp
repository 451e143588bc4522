/*
 * Drives a CameraContainer rig through whole application frames and checks position, zoom, pitch,
 * lights, listener and shader globals after a known number of ticks. A frame lasts 0.01 s here, so
 * a tween of 0.5 s needs about 50 ticks. Zoom is the camera's local z: negative, with larger
 * magnitudes farther out, and by default kept in -40..-10. Requests such as ZoomTo and SetState
 * set targets or start tweens, and later frames carry them out; jumps and immediate turns take
 * effect within the call. Many tests read or write the rig's fields directly to reach a state or
 * to see a step's result.
 */
#include "CameraRigFixture.h"

#include "framework/camera/CameraShake.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Ray.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tween.h"
#include "framework/rendering/LightFollowMainCamera.h"
#include "support/LogCapture.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Brasswick::Camera::Tests {
namespace {

using MOD = CameraContainer::MOD;
using ENV = Rendering::EngineConfig::ENVIRONMENT;

// Compares each component on its own, so that a failure names the axis as well as the step given
// in what.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraContainerTest : public CameraRigFixture {};

// Room bounds as the scenes give them: a component on the room.
class RoomBounds : public Engine::Component, public IBoundable {
public:
    Engine::Bounds box;
    Engine::Bounds Get() const override { return box; }
};

TEST_F(CameraContainerTest, CreationReadsTheSceneAndWritesTheGlobals)
{
    EXPECT_EQ(rig->mod, MOD::RESTRICTED);
    EXPECT_EQ(rig->pivot.Get(), &rig->GetGameObject()->FindChild("Pivot")->GetTransform());
    EXPECT_NE(rig->lineCamera.Get(), nullptr);
    EXPECT_NE(rig->lineCamera.Get(), camera);
    EXPECT_EQ(view->MainCamera(), camera);
    EXPECT_EQ(view->LineCamera(), rig->lineCamera.Get());
    EXPECT_FLOAT_EQ(rig->targetZoom, -20.0f);
    EXPECT_FLOAT_EQ(rig->targetZoomDuration, 0.0f);
    EXPECT_NEAR(rig->baseXRotation, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->baseZoomMin, -40.0f);
    EXPECT_FLOAT_EQ(rig->xRotationZoom, 12.0f) << "unread, still built";
    ASSERT_NE(rig->twnPositionCamera, nullptr);
    EXPECT_FALSE(rig->twnPositionCamera->IsActive());
    EXPECT_TRUE(camera->keepStencil);
    EXPECT_FLOAT_EQ(rig->focalLength, 70.0f);
    // -20 in -40..-10: a third of the way from the nearest.
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetGlobalFloat("CAMERA_ZOOM"), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetGlobalFloat("ToggleFaded"), 1.0f);

    // Wiping the globals shows that the value seen after the tick is a new write, not the one left
    // from creation.
    Engine::ShaderGlobals::Reset();
    Ticks(1);
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetGlobalFloat("CAMERA_ZOOM"), 1.0f / 3.0f) << "written again at start";

    Engine::GameObject* other = scene->CreateGameObject("Other");
    rig->AddMainObject(&other->GetTransform());
    EXPECT_EQ(rig->mainObjects.size(), 1u);
    rig->ClearMainObjects();
    EXPECT_TRUE(rig->mainObjects.empty());
}

// The goal (6, 0, 8) is 10 units from the start. At speed 5 the whole way takes 2 s. With a
// tolerance of 4 the rig travels 6 units in 1.2 s and ends at 0.6 of the way, (3.6, 0, 4.8). A
// speed of zero or less ignores the tolerance, and a rig that stays put never calls back.
TEST_F(CameraContainerTest, CenterToJumpsStopsAtTheToleranceOrStaysPut)
{
    struct Case {
        const char* name;
        float speed;
        float tolerance;
        bool forceCenter;
        glm::vec3 goal;
        float result;
        glm::vec3 end;
        bool calledBack;
    };
    const Case cases[] = {
        {"speed 0 jumps", 0.0f, 0.0f, false, {6, 0, 8}, 0.0f, {6, 0, 8}, true},
        {"speed -1 jumps", -1.0f, 50.0f, false, {6, 0, 8}, 0.0f, {6, 0, 8}, true},
        {"within the tolerance stays", 5.0f, 20.0f, false, {6, 0, 8}, 0.0f, {0, 0, 0}, false},
        {"within the tolerance, forced, goes all the way", 5.0f, 20.0f, true, {6, 0, 8}, 2.0f, {6, 0, 8}, true},
        {"beyond the tolerance stops at it", 5.0f, 4.0f, false, {6, 0, 8}, 1.2f, {3.6f, 0, 4.8f}, true},
        {"beyond the tolerance, forced, goes all the way", 10.0f, 4.0f, true, {6, 0, 8}, 1.0f, {6, 0, 8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one rig, so each has to start from the origin again for the distance to
        // be 10.
        rig->GetTransform()->SetPosition(glm::vec3(0.0f));
        int calls = 0;
        const float result = rig->CenterTo(c.goal, c.speed, c.tolerance, c.forceCenter, [&calls] { ++calls; });
        EXPECT_NEAR(result, c.result, 1e-4f);
        if (c.speed <= 0.0f) {
            EXPECT_EQ(calls, 1) << "a jump calls back at once";
        } else {
            EXPECT_EQ(calls, 0) << "nothing before the tween's end";
        }
        // Stops 5 frames short of the end, then runs 10 more to land 5 frames past it: for 1.2 s
        // that is 115 ticks and then 125. The margin keeps the test clear of rounding in the
        // summed frame times.
        Ticks(c.result > 0.0f ? static_cast<int>(c.result * 100.0f) - 5 : 0);
        if (c.speed > 0.0f && c.result > 0.0f) {
            EXPECT_EQ(calls, 0) << "the callback waits for the end";
        }
        Ticks(c.result > 0.0f ? 10 : 3);
        ExpectNear(RigPosition(), c.end, 1e-3f, "end");
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
    }
}

TEST_F(CameraContainerTest, CenterToStaysInTheBoundsExceptInFreeMode)
{
    BoxBounds bounds;
    // The box reaches only from -1 to 1 in y, yet the rig keeps y = 3: the bounds limit x and z
    // alone.
    bounds.box.SetMinMax({-5, -1, -5}, {5, 1, 5});
    rig->SetBounds(&bounds);
    rig->CenterTo({20, 3, -9}, -1);
    ExpectNear(RigPosition(), {5, 3, -5}, 1e-5f, "clamped, y kept");

    rig->SetState(MOD::FREE);
    rig->CenterTo({20, 3, -9}, -1);
    ExpectNear(RigPosition(), {20, 3, -9}, 1e-5f, "free");
    Ticks(1);
    ExpectNear(RigPosition(), {20, 3, -9}, 1e-5f, "no bounds in free mode");

    // Back to the normal mode from outside: a short move to the clamped point.
    rig->SetState(MOD::RESTRICTED);
    // Leaving free mode moves the rig in over a few frames instead of jumping; 0.25 s is enough
    // for that move to end.
    Ticks(25);
    ExpectNear(RigPosition(), {5, 3, -5}, 1e-4f, "moved in");

    rig->Translate({0, 0, -30});
    ExpectNear(RigPosition(), {5, 3, -5}, 1e-5f, "a translation stays inside at once");
    // Without bounds the full translation counts: -5 - 30 = -35.
    rig->SetBounds(nullptr);
    rig->Translate({0, 0, -30});
    ExpectNear(RigPosition(), {5, 3, -35}, 1e-5f, "no bounds");

    // A room destroyed while its bounds are set is not read again.
    Engine::GameObject* room = scene->CreateGameObject("Room");
    auto* roomBounds = room->AddComponent<RoomBounds>();
    roomBounds->box.SetMinMax({-5, -1, -5}, {5, 1, 5});
    rig->SetBounds(roomBounds);
    ExpectNear(rig->ApplyFloorBounds(), {5, 3, -5}, 1e-5f, "the room's box");
    Engine::GameObject::DestroyImmediate(room);
    Ticks(1);
    // The result is the rig's own position, unclamped, although SetBounds(nullptr) has not been
    // called yet.
    ExpectNear(rig->ApplyFloorBounds(), RigPosition(), 1e-6f, "no bounds once the room is gone");
    rig->SetBounds(nullptr);
}

TEST_F(CameraContainerTest, ZoomToClampsOutsideFreeModeAndStepsOverThreeHundredths)
{
    rig->ZoomTo(-200.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -40.0f);
    rig->ZoomTo(5.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -10.0f);
    rig->SetState(MOD::FREE);
    rig->ZoomTo(-200.0f, 0.0f);
    // The limits are applied when a zoom is requested, so free mode keeps the value as given.
    EXPECT_FLOAT_EQ(rig->targetZoom, -200.0f);
    rig->SetState(MOD::RESTRICTED);

    // A zoom with duration 0 is still spread over 0.03 s, which is three frames: 9 units from -20
    // to -29, 3 per frame.
    rig->ZoomTo(-29.0f, 0.0f);
    Ticks(1);
    EXPECT_NEAR(rig->GetCurrentZoom(), -23.0f, 1e-3f) << "a third of the way, not all of it";
    Ticks(1);
    EXPECT_NEAR(rig->GetCurrentZoom(), -26.0f, 1e-3f);
    Ticks(1);
    EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), -29.0f);
    // -29 in -40..-10 is 19/30 of the way out; the lights are not followed yet (no bounds given).
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetGlobalFloat("CAMERA_ZOOM"), 19.0f / 30.0f);

    // The change is added to the target, -29 + 4 = -25. Halfway through the 0.5 s the camera is at
    // -27, and the ratio at the end is 15 / 30.
    rig->ZoomBy(4.0f, 0.5f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -25.0f);
    Ticks(25);
    EXPECT_NEAR(rig->GetCurrentZoom(), -27.0f, 0.05f) << "linear over the duration";
    Ticks(26);
    EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), -25.0f);
    EXPECT_NEAR(rig->GetZoomRatio(), 0.5f, 1e-6f);
}

TEST_F(CameraContainerTest, ACameraWallStopsZoomingOutAndPullsTheCameraIn)
{
    // The line from the pivot to the camera runs at 45 degrees down to (0, 14.1, -14.1); the
    // wall's face is at z = -12, reached 12 / cos 45 along it.
    Box("Wall", ENV::CameraWall, {0, 5, -12.5f}, {10, 30, 1});
    // This box also crosses the line to the camera, much nearer to the pivot. If it counted as a
    // wall, the zoom would be held at about -2.8 instead of -17.
    Box("NotAWall", ENV::Obstacle1, {0, 2, -2.5f}, {10, 20, 1});
    Ticks(1);
    EXPECT_TRUE(rig->hitCameraWall);
    const float pulledIn = -12.0f * std::sqrt(2.0f);
    EXPECT_NEAR(rig->GetCurrentZoom(), pulledIn, 1e-3f);
    EXPECT_NEAR(rig->rayInfoCameraWall.distance, -pulledIn, 1e-3f);

    // The target still says -20 while the wall holds the camera at about -17. ZoomBy therefore has
    // to start from the real zoom when it zooms in: -17 + 2 is about -15, whereas -20 + 2 would
    // still lie behind the wall and nothing would be seen to move.
    const float target = rig->targetZoom;
    rig->ZoomBy(-5.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, target) << "zooming out is refused";
    rig->ZoomBy(2.0f, 0.0f);
    EXPECT_NEAR(rig->targetZoom, pulledIn + 2.0f, 1e-3f) << "zooming in starts from where the wall holds it";
    Ticks(1);
    EXPECT_NEAR(rig->GetCurrentZoom(), pulledIn + 2.0f, 1e-3f) << "at a wall, a zoom at once is whole";
    EXPECT_FALSE(rig->hitCameraWall) << "in front of the wall now";

    // Far out again: the step runs (no wall last frame), then the wall test pulls it in.
    rig->ZoomTo(-40.0f, 0.0f);
    Ticks(3);
    EXPECT_TRUE(rig->hitCameraWall);
    EXPECT_NEAR(rig->GetCurrentZoom(), pulledIn, 1e-2f);
}

TEST_F(CameraContainerTest, ReinforcementModeIsReportedUntilTheFieldOfViewIsBack)
{
    // Entering saves the current zoom limits in the two old fields, sets narrower ones and
    // switches the cinematic toggler off. Field of view, pitch and zoom then move over about half
    // a second.
    rig->SetState(MOD::REINFORCEMENT);
    EXPECT_EQ(rig->mod, MOD::REINFORCEMENT);
    EXPECT_FLOAT_EQ(rig->zoomMin, -25.0f);
    EXPECT_FLOAT_EQ(rig->zoomMax, -15.0f);
    EXPECT_FLOAT_EQ(rig->oldZoomMinReinforcement, -40.0f);
    EXPECT_FLOAT_EQ(rig->oldZoomMaxReinforcement, -10.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -25.0f);
    EXPECT_FALSE(rig->zoomCinematicToggler);
    Ticks(52);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(rig->pivot->TransformDirection({0, 0, 1}), glm::vec3(0, -1, 0)), 1.0f, 1e-4f)
        << "looking straight down";
    EXPECT_NEAR(rig->GetCurrentZoom(), -25.0f, 1e-4f);

    // The limits and the target change at once, but mod keeps its old value until the field of
    // view has returned from 50 to 30. Code that reads mod right after SetState still sees
    // REINFORCEMENT: here it does after 45 frames and no longer after 52.
    rig->SetState(MOD::RESTRICTED);
    EXPECT_EQ(rig->mod, MOD::REINFORCEMENT);
    EXPECT_FLOAT_EQ(rig->zoomMin, -40.0f);
    EXPECT_FLOAT_EQ(rig->zoomMax, -10.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -25.0f) << "the middle of the range";
    EXPECT_TRUE(rig->zoomCinematicToggler);
    Ticks(45);
    EXPECT_EQ(rig->mod, MOD::REINFORCEMENT) << "still reported while the field of view returns";
    Ticks(7);
    EXPECT_EQ(rig->mod, MOD::RESTRICTED);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-4f);
    EXPECT_NEAR(Pitch(), 45.0f, 1e-2f);

    rig->SetState(MOD::RESTRICTED);
    EXPECT_EQ(rig->mod, MOD::RESTRICTED) << "the same mode changes nothing";
}

// Framing picks a zoom from -70 to -20, while the limits it sets for other zooming are wider, -120
// to -15. How it ends depends on whether the framed zoom lies in the base range. Inside, the zoom
// stays and the pitch returns to 45; outside, the zoom is clamped and the pitch is left alone.
TEST_F(CameraContainerTest, FramingSizesTheBoxFromTheOriginAndEndsByEitherBranch)
{
    // Two points close together but far from the origin, the rig already over them: framed
    // from the origin the box is large, so the zoom goes to its farthest.
    rig->CenterTo({50.5f, 0, 50.5f}, -1);
    const std::vector<glm::vec3> far{{50, 0, 50}, {51, 0, 51}};
    const float duration = rig->CenterToViewPointsStart(far, 10.0f);
    EXPECT_FLOAT_EQ(duration, 0.0f) << "already there";
    EXPECT_FLOAT_EQ(rig->targetZoom, -70.0f);
    EXPECT_FLOAT_EQ(rig->zoomMin, -120.0f);
    EXPECT_FLOAT_EQ(rig->zoomMax, -15.0f);

    // Near the origin the same spread frames close: clamped at the nearest.
    rig->CenterTo({0.5f, 0, 0.5f}, -1);
    const std::vector<glm::vec3> near{{0, 0, 0}, {1, 0, 1}};
    rig->CenterToViewPointsStart(near, 10.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -20.0f);
    EXPECT_FLOAT_EQ(rig->zoomMin, -120.0f) << "the framing range holds until the end";

    // Inside the base range: the pitch goes back, the zoom stays.
    rig->pivot->SetEulerAngles({60, 0, 0});
    rig->CenterToViewPointsEnd();
    EXPECT_FLOAT_EQ(rig->zoomMin, -40.0f);
    EXPECT_FLOAT_EQ(rig->zoomMax, -15.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -20.0f);
    Ticks(55);
    EXPECT_NEAR(Pitch(), 45.0f, 1e-2f);

    // Outside it: clamped into the base range at once, the pitch kept.
    rig->CenterToViewPointsStart(far, 10.0f);
    rig->pivot->SetEulerAngles({60, 0, 0});
    rig->CenterToViewPointsEnd();
    EXPECT_FLOAT_EQ(rig->targetZoom, -40.0f);
    EXPECT_FLOAT_EQ(rig->targetZoomDuration, 0.0f);
    Ticks(55);
    EXPECT_NEAR(Pitch(), 60.0f, 1e-2f);
}

// Lights are collected when bounds are set, so they have to exist before SetBounds. An active
// light below a LightFollowMainCamera is taken; one on an inactive object or outside that
// hierarchy is not. The intensity is 0.5 plus the zoom fraction: -40 gives 1.5, -25 gives 1.0 and
// -10 gives 0.5.
TEST_F(CameraContainerTest, TheLightsFollowTheZoomWhenBoundsAreGiven)
{
    Engine::GameObject* follower = scene->CreateGameObject("Sun");
    follower->AddComponent<Cindral::Scene::LightFollowMainCamera>();
    auto* followed = follower->CreateChild("Key")->AddComponent<Engine::Light>();
    Engine::GameObject* off = follower->CreateChild("Off");
    auto* inactive = off->AddComponent<Engine::Light>();
    off->SetActive(false);
    auto* loose = scene->CreateGameObject("Loose")->AddComponent<Engine::Light>();
    BoxBounds bounds;
    bounds.box.SetMinMax({-50, -1, -50}, {50, 1, 50});
    rig->SetBounds(&bounds);
    ASSERT_EQ(rig->cameraFollowLights.size(), 1u);
    EXPECT_EQ(rig->cameraFollowLights[0].Get(), followed);

    struct Case {
        float zoom;
        float intensity;
    };
    for (const Case c : {Case{-40.0f, 1.5f}, Case{-10.0f, 0.5f}, Case{-25.0f, 1.0f}}) {
        rig->ZoomTo(c.zoom, 0.0f);
        // One frame more than the three over which an immediate zoom is spread.
        Ticks(4);
        EXPECT_NEAR(followed->intensity, c.intensity, 1e-5f) << c.zoom;
    }
    EXPECT_FLOAT_EQ(inactive->intensity, 1.0f);
    EXPECT_FLOAT_EQ(loose->intensity, 1.0f);
    // The box is a local that ends before the fixture's rig does, so the rig has to let go of it
    // here.
    rig->SetBounds(nullptr);
}

// With both limits at -20 the range has no width, and a plain fraction would divide by zero. The
// fraction is taken as 0, which gives a light intensity of 0.5, while GetZoomRatio answers 1.
TEST_F(CameraContainerTest, AnEmptyZoomRangeGivesFractionZeroAndNoNaN)
{
    Engine::GameObject* follower = scene->CreateGameObject("Sun");
    follower->AddComponent<Cindral::Scene::LightFollowMainCamera>();
    auto* light = follower->AddComponent<Engine::Light>();
    BoxBounds bounds;
    bounds.box.SetMinMax({-50, -1, -50}, {50, 1, 50});
    rig->SetBounds(&bounds);
    // Written straight into the fields to get an empty range. ZoomTo then clamps -30 to the only
    // value left, -20.
    rig->zoomMin = -20.0f;
    rig->zoomMax = -20.0f;
    rig->ZoomTo(-30.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -20.0f);
    rig->GetTransform()->SetPosition({0, 0, 0});
    // Placed away from the target so that the frames below really step the zoom while the range is
    // empty.
    camera->GetTransform()->SetLocalPosition({0, 0, -25});
    Ticks(4);
    EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), -20.0f);
    EXPECT_FLOAT_EQ(Engine::ShaderGlobals::GetGlobalFloat("CAMERA_ZOOM"), 0.0f);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    EXPECT_FLOAT_EQ(rig->GetZoomRatio(), 1.0f);
    rig->SetBounds(nullptr);
}

TEST_F(CameraContainerTest, BrokenValuesNeverBecomeNaN)
{
    EXPECT_FLOAT_EQ(rig->GetZoomRatio(), 1.0f / 3.0f);
    rig->SetState(MOD::FREE);
    // (70 - 10) / 30 = 2: the ratio goes above 1 when free mode zooms past the normal range.
    rig->ZoomTo(-70.0f, 0.0f);
    EXPECT_FLOAT_EQ(rig->GetZoomRatio(), 2.0f) << "not clamped above: only floored at 0.1";
    LogCapture log;
    rig->ZoomTo(std::nanf(""), 0.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -70.0f) << "ignored";
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"not a number"}), 1);
    rig->SetState(MOD::RESTRICTED);

    int calls = 0;
    // The goal is where the rig already stands, so the way has no length and no direction to
    // normalise, and the negative tolerance cannot be reached either. The call has to give a
    // duration of 0 instead of dividing.
    EXPECT_FLOAT_EQ(rig->CenterTo({0, 0, 0}, 5.0f, -1.0f, false, [&calls] { ++calls; }), 0.0f);
    rig->Follow([] { return glm::vec3(0.0f); }, -1.0f);
    // At a field of view of zero no finite distance shows the points, so framing ends at its
    // farthest zoom, -70.
    camera->fieldOfView = 0.0f;
    const std::vector<glm::vec3> points{{1, 0, 1}};
    rig->CenterToViewPointsStart(points, 10.0f);
    EXPECT_FLOAT_EQ(rig->targetZoom, -70.0f);
    // Following, zooming and the shader write happen during frames, so a NaN taken in above would
    // only spread here.
    Ticks(5);
    const glm::vec3 position = RigPosition();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_TRUE(std::isfinite(rig->GetCurrentZoom()));
    EXPECT_TRUE(std::isfinite(Engine::ShaderGlobals::GetGlobalFloat("CAMERA_ZOOM")));
}

TEST_F(CameraContainerTest, TheListenerSitsSeventyPercentTowardsThePivot)
{
    Ticks(1);
    const glm::vec3 cameraPosition = camera->GetTransform()->Position();
    const glm::vec3 pivot = rig->pivot->Position();
    // At a zoom of -20 this puts the listener 14 units in front of the camera and 6 short of the
    // pivot.
    const glm::vec3 expected = cameraPosition + (pivot - cameraPosition) * 0.7f;
    ExpectNear(rig->fmodListenerTarget->GetTransform().Position(), expected, 1e-4f, "listener object");
    ExpectNear(app.Audio().ListenerPosition(), expected, 1e-4f, "audio listener");

    rig->cinematicModActive = true;
    Ticks(1);
    ExpectNear(app.Audio().ListenerPosition(), cameraPosition, 1e-4f, "on the camera");

    // The cinematic step has left the listener on the camera. With the mode off again it would
    // move back to the 70 percent point if the missing object were not noticed, so an unchanged
    // position proves that the step was skipped.
    rig->fmodListenerTarget = nullptr;
    rig->cinematicModActive = false;
    Ticks(1);
    ExpectNear(app.Audio().ListenerPosition(), cameraPosition, 1e-4f, "no listener object: left alone");
}

TEST_F(CameraContainerTest, DepthOfFieldIsOnExactlyAtTheCinematicZoom)
{
    Engine::PostProcessVolume* volume = rig->GetGlobalPostProcessVolume();
    ASSERT_NE(volume, nullptr);
    // A reference, not a copy, so that each check below sees what the last frame wrote.
    const auto& depthOfField = volume->Current().depthOfField;
    Ticks(1);
    EXPECT_FALSE(depthOfField.enabled);

    // The effect is on after a single frame, when the camera has gone only a third of the way from
    // -20. It is the target zoom that is compared, not where the camera is.
    rig->ZoomTo(-10.0f, 0.0f);
    Ticks(1);
    EXPECT_TRUE(depthOfField.enabled);
    EXPECT_FLOAT_EQ(depthOfField.aperture, 8.0f);
    // Queued for the coming frame, the one that the next tick runs.
    app.Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::Wheel(5));
    Ticks(1);
    EXPECT_FLOAT_EQ(depthOfField.aperture, 10.0f) << "8 + 4 x the wheel axis (0.5)";
    // Set above the limit by hand; the frame brings it down to the maximum of 30.
    volume->Profile().depthOfField.aperture = 40.0f;
    Ticks(1);
    EXPECT_FLOAT_EQ(depthOfField.aperture, 30.0f);

    // The closest float to -10 on the side of zero; a comparison with a tolerance would still
    // match it.
    rig->SetZoomCinematic(std::nextafter(-10.0f, 0.0f));
    Ticks(1);
    EXPECT_FALSE(depthOfField.enabled) << "compared exactly";

    rig->zoomCinematicToggler = false;
    // The cinematic zoom matches the target again, so the toggler alone keeps the effect off.
    rig->SetZoomCinematic(-10.0f);
    Ticks(1);
    EXPECT_FALSE(depthOfField.enabled) << "the toggler is off";

    rig->zoomCinematicToggler = true;
    volume->Profile().hasDepthOfField = false;
    // 40 is above the limit of 30, so its survival shows that the aperture was not touched either.
    volume->Profile().depthOfField.aperture = 40.0f;
    Ticks(1);
    EXPECT_FALSE(depthOfField.enabled) << "a profile without the effect is left alone";
    EXPECT_FLOAT_EQ(depthOfField.aperture, 40.0f);
    // Put back so that the last check depends on the missing volume alone.
    volume->Profile().hasDepthOfField = true;

    rig->globalPostProcessVolume = nullptr;
    Ticks(1);
    EXPECT_FALSE(depthOfField.enabled) << "no volume, nothing done";
}

TEST_F(CameraContainerTest, FollowingMovesOnlyXAndZBeyondTheTolerance)
{
    Engine::GameObject* target = scene->CreateGameObject("Target");
    // The target is 1.5 units away in x and 4 in y, about 4.27 in all, which is under the
    // tolerance of 4.5.
    target->GetTransform().SetPosition({1.5f, 4.0f, 0.0f});
    // The callback holds an ObjectRef and not a bare pointer, because the object is destroyed
    // further down while the rig still calls it every frame.
    Engine::ObjectRef<Engine::Transform> ref = &target->GetTransform();
    rig->Follow([ref] { return ref->Position(); }, 4.5f);
    EXPECT_TRUE(rig->HasFollow());
    Ticks(3);
    ExpectNear(RigPosition(), {0, 0, 0}, 1e-6f, "within the tolerance");

    target->GetTransform().SetPosition({20.0f, 4.0f, 0.0f});
    Ticks(1);
    const glm::vec3 moved = RigPosition();
    EXPECT_GT(moved.x, 0.0f);
    EXPECT_FLOAT_EQ(moved.y, 0.0f) << "height is the ground's business";
    EXPECT_FLOAT_EQ(moved.z, 0.0f);
    // Brought down to the rig's height so that the distance measured below lies wholly in the
    // ground plane.
    target->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    Ticks(400);
    EXPECT_NEAR(glm::distance(RigPosition(), {20.0f, 0.0f, 0.0f}), 4.5f, 0.02f) << "settles at the tolerance";

    // A target that is gone is skipped; following goes on.
    Engine::GameObject::DestroyImmediate(target);
    const glm::vec3 before = RigPosition();
    Ticks(2);
    ExpectNear(RigPosition(), before, 1e-6f, "nothing to follow");
    EXPECT_TRUE(rig->HasFollow());

    int calls = 0;
    // A second Follow replaces the first. The exception costs only the frame in which it is
    // thrown: the rig stays where it is, and the callback is called again in the next one.
    rig->Follow([&calls]() -> glm::vec3 {
        if (++calls == 1) throw std::runtime_error("not there this frame");
        return {0.0f, 0.0f, 40.0f};
    }, 0.0f);
    Ticks(1);
    ExpectNear(RigPosition(), before, 1e-6f, "the failing frame");
    Ticks(1);
    EXPECT_GT(RigPosition().z, before.z) << "the next frame follows";

    rig->StopFollow();
    EXPECT_FALSE(rig->HasFollow());
    EXPECT_FLOAT_EQ(rig->followTargetTolerance, 0.0f);
}

// The order of steps within a frame matters: the listener uses the position from before the move,
// so it lags the rig by one frame, and the clamp comes after following, so a far target never
// leaves the rig outside its bounds at the end of a frame.
TEST_F(CameraContainerTest, OneFramePlacesTheListenerFirstThenFollowsThenClamps)
{
    // Places the listener once, so there is a settled position to compare with.
    Ticks(1);
    const glm::vec3 listenerBefore = app.Audio().ListenerPosition();
    BoxBounds bounds;
    bounds.box.SetMinMax({-5, -1, -5}, {5, 1, 5});
    rig->SetBounds(&bounds);
    rig->Follow([] { return glm::vec3(1000, 0, 0); }, 0.0f);
    Ticks(1);
    ExpectNear(app.Audio().ListenerPosition(), listenerBefore, 1e-5f, "placed before the rig moved");
    EXPECT_FLOAT_EQ(RigPosition().x, 5.0f) << "followed past the bounds, then clamped in the same frame";
    Ticks(1);
    // The listener now catches up with the 5 units that the rig moved in the frame before.
    EXPECT_NEAR(app.Audio().ListenerPosition().x, listenerBefore.x + 5.0f, 1e-4f);
    rig->SetBounds(nullptr);
}

TEST_F(CameraContainerTest, TheRigKeepsToTheGroundUnderTheView)
{
    std::vector<glm::vec3> raised;
    CameraContainer::OnWorldPointFloorChanged.Add([&raised](glm::vec3 point) { raised.push_back(point); });
    // Ground whose top is at y = 2 under the view; the rig rises to it over about 0.3 s.
    Box("Raised", ENV::Ground, {0, 1, 0}, {40, 2, 40});
    Ticks(1);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_NEAR(raised[0].y, 2.0f, 1e-4f);
    const float first = RigPosition().y;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 2.0f) << "smoothed, not jumped";
    // With the first tick this makes 151 frames. The event is raised in each of them, also once
    // the height no longer changes, so a listener must not take it for a sign of change.
    Ticks(150);
    EXPECT_NEAR(RigPosition().y, 2.0f, 0.05f);
    EXPECT_EQ(raised.size(), 151u) << "raised every frame the ground is met";
}

TEST_F(CameraContainerTest, GroundBelowZeroCountsAsZeroAndNoGroundLeavesTheHeight)
{
    std::vector<glm::vec3> raised;
    CameraContainer::OnWorldPointFloorChanged.Add([&raised](glm::vec3 point) { raised.push_back(point); });
    rig->CenterTo({0, 3, 0}, -1);
    Ticks(2);
    EXPECT_TRUE(raised.empty());
    EXPECT_FLOAT_EQ(RigPosition().y, 3.0f) << "no ground: no height change";

    // The box is centred at -2 and 2 high, so its top is at -1. The reported point is lifted to 0,
    // and the rig sinks from 3 to 0 and no farther.
    Box("Pit", ENV::Ground, {0, -2, 0}, {40, 2, 40});
    Ticks(200);
    ASSERT_FALSE(raised.empty());
    EXPECT_FLOAT_EQ(raised.back().y, 0.0f);
    EXPECT_NEAR(RigPosition().y, 0.0f, 0.05f);
}

// The tops are at 1, 4 and 7. A ray straight down meets the crate first, which is no ground, and
// then the upper ground box at 4. Without a ground hit the ray is cut with the plane y = 0: from
// (0, 10, -20), going down and back equally, it arrives at z = -30. A ray that cannot reach the
// plane gives its origin with y set to 0.
TEST_F(CameraContainerTest, TheGroundPointIsTheNearestGroundHitElseThePlane)
{
    Box("Low", ENV::Ground, {0, 0.5f, 10}, {4, 1, 4});
    Box("High", ENV::Ground, {0, 3.5f, 10}, {4, 1, 4});
    Box("Crate", ENV::Obstacle1, {0, 6.5f, 10}, {4, 1, 4});
    struct Case {
        const char* name;
        Engine::Ray ray;
        bool checkGround;
        glm::vec3 point;
        bool hitFloor;
    };
    const glm::vec3 down{0, -1, 0};
    const Case cases[] = {
        {"nearest ground, not the crate", {{0, 10, 10}, down}, true, {0, 4, 10}, true},
        {"not checked: the plane", {{0, 10, 10}, down}, false, {0, 0, 10}, false},
        {"no ground: the plane along the ray", {{0, 10, -20}, glm::normalize(glm::vec3(0, -1, -1))}, true,
         {0, 0, -30}, false},
        {"parallel to the ground: the origin dropped", {{3, 10, -20}, {1, 0, 0}}, true, {3, 0, -20}, false},
        {"no direction: the origin dropped", {{3, 10, -20}, {0, 0, 0}}, true, {3, 0, -20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of what is expected, so the check fails unless the call writes
        // the flag in every case.
        bool hitFloor = !c.hitFloor;
        const glm::vec3 point = rig->GetWorldPointGround(c.ray, hitFloor, c.checkGround);
        EXPECT_EQ(hitFloor, c.hitFloor);
        ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
        ExpectNear(point, c.point, 1e-4f, c.name);
    }

    // A camera looking level never carries a NaN into the rig.
    rig->pivot->SetEulerAngles({0, 0, 0});
    Ticks(3);
    const glm::vec3 position = RigPosition();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    const glm::vec3 floor = rig->GetWorldPointGround(camera->GetTransform()->Position(), true);
    EXPECT_TRUE(std::isfinite(floor.x) && std::isfinite(floor.z));
}

TEST_F(CameraContainerTest, TurnsAddUpAndTurnOnThePivot)
{
    rig->RotateYBy(30.0f, 90.0f);
    Ticks(10);
    // Asked for only 10 frames after the first turn. If it started from the yaw of that moment, a
    // first turn still under way would leave the sum below 60.
    rig->RotateYBy(30.0f, 90.0f);
    Ticks(80);
    EXPECT_NEAR(rig->GetRotationY(), 60.0f, 1e-2f);

    // A second argument of 0 turns within the call, so no tick is needed: 60 + 15 = 75. RotateYTo
    // sets the yaw itself instead of adding to it.
    rig->RotateYBy(15.0f, 0.0f);
    EXPECT_NEAR(rig->GetRotationY(), 75.0f, 1e-3f) << "at once";
    rig->RotateYTo(10.0f, 0.0f);
    EXPECT_NEAR(rig->GetRotationY(), 10.0f, 1e-3f);
    rig->RotateXTo(30.0f, 0.2f);
    Ticks(25);
    EXPECT_NEAR(Pitch(), 30.0f, 1e-2f);
    EXPECT_NEAR(rig->GetRotationY(), 10.0f, 1e-2f) << "the yaw kept";
}

TEST_F(CameraContainerTest, StepsWithoutTheirPartsDoNothing)
{
    // Parts are taken away one by one to show that each step checks for its own part: neither the
    // calls nor the frames below may fail or move the rig.
    rig->shake = nullptr;
    rig->Shake(1.0f);
    rig->ShakeBlock(0.2f);
    rig->globalPostProcessVolume = nullptr;
    rig->fmodListenerTarget = nullptr;
    rig->SetBounds(nullptr);
    EXPECT_EQ(rig->GetGlobalPostProcessVolume(), nullptr);
    Ticks(3);
    ExpectNear(RigPosition(), {0, 0, 0}, 1e-6f, "untouched");

    // A rig with no camera or pivot at all still runs its frames.
    Engine::GameObject* bare = scene->CreateGameObject("Bare");
    auto* empty = bare->AddComponent<CameraContainer>();
    empty->ZoomTo(-30.0f, 0.0f);
    // Without a pivot there is nothing to turn, so no tween comes back and callers have to expect
    // null.
    EXPECT_EQ(empty->RotateXTo(10.0f, 1.0f), nullptr);
    EXPECT_EQ(empty->ScreenToWorldPointFloor({10, 10}, true), glm::vec3(0.0f));
    // Without a camera there is no field of view to wait for, so the mode is back at once, with no
    // frames in between, unlike on a complete rig.
    empty->SetState(MOD::REINFORCEMENT);
    empty->SetState(MOD::RESTRICTED);
    EXPECT_EQ(empty->mod, MOD::RESTRICTED);
    Ticks(3);
    // The requested -30 has no camera to act on, so the current zoom reads 0.
    EXPECT_FLOAT_EQ(empty->GetCurrentZoom(), 0.0f);
}

} // namespace
} // namespace Brasswick::Camera::Tests
