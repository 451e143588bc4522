// The camera control over the shipped camera rig on the mission's input road: drags and
// pinches are fed to the task's handlers frame by frame, keys, wheel and buttons come through
// the provider and the camera context's interpreters.

#include "ui/input/MissionInputFixture.h"

#include "support/LogCapture.h"
#include "support/StandInNotes.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/Timeline.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputInterpreterUpdate.h"
#include "platform/input/GamepadButton.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskCameraControl.h"
#include "tasks/exploration/Room.h"
#include "ui/contexts/GameContextExplorationIdle.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterCameraDragAndDrop.h"
#include "ui/input/InputInterpreterUICamera.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Brasswick::Camera::CameraContainer;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Battle::Tasks::TaskCameraControl;
using Brasswick::Engine::KeyCode;
using Brasswick::Engine::Time;
using Kind = Brasswick::Engine::DeviceEvent::Kind;

constexpr float kTolerance = 1e-3f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Where the control may drag: the exploration's idle context current, a battle running, or
// neither.
enum class PLACE { IDLE, BATTLE, ELSEWHERE };

class CameraControlTest : public MissionInputTest {
protected:
    CameraControlTest()
    {
        // Awake makes the task manager's timeline; disabled, the manager never starts a mission.
        scene->CreateGameObject("Blackbox")->AddComponent<Blackbox::BlackboxManager>()->SetEnabled(false);
        rig = app->Scenes().Instantiate("Camera/CameraRig")->GetComponent<CameraContainer>();
        app->Tick();
        contexts->name = "System";
        idle->name = "GameContextExplorationIdle";
        contexts->availableContexts = {idle};
        contexts->SetupInstance();
        GameContextSystem::Load();
        task = std::make_shared<TaskCameraControl>(rig);
        Brasswick::Engine::Log::SetEnabled(true);
        Blackbox::StandInCalls::Clear();
        InputInterpreterMouse::endZoomCooldown = 0.0f;
    }
    ~CameraControlTest() override
    {
        task.reset();
        Battle::BattleManager::room = nullptr;
        idle->SetInstance(nullptr);
        GameContextSystem::SetInstance(nullptr);
        Blackbox::StandInCalls::Clear();
    }

    void Place(PLACE place)
    {
        if (place == PLACE::IDLE) GameContextSystem::SetContext(idle.get(), GameContextSystem::INDEX::MAIN);
        if (place == PLACE::BATTLE) {
            if (!battleRoom) battleRoom = scene->CreateGameObject("Battle room")->AddComponent<Exploration::Room>();
            Battle::BattleManager::room = battleRoom;
        }
    }
    // The task's frame as the update interpreter raises it, after the application's frame.
    void UpdateFrame()
    {
        app->Tick();
        task->OnUpdate();
    }
    // One frame of a drag whose pointer went from `from` to `to`.
    void DragFrame(glm::vec2 to, glm::vec2 from)
    {
        task->OnDraggingMove(to, from);
        UpdateFrame();
    }
    glm::vec3 RigAt() const { return rig->GetTransform()->Position(); }
    glm::vec3 FloorUnder(glm::vec2 screen) const { return rig->ScreenToWorldPointFloor(screen, false); }
    // Frames of the timeline until it is empty (a panel step without its panel takes a frame
    // more), at most ten.
    void PlayTimeline()
    {
        auto* timeline = Blackbox::BlackboxManager::GetTimeline();
        for (int frame = 0; frame < 10; ++frame) {
            timeline->Update(1.0f / 30.0f);
            if (timeline->IsEmpty()) break;
        }
    }
    static std::string Slot1()
    {
        const auto all = InputManager::GetAllContexts();
        if (dynamic_cast<InputContextControlCamera*>(all[1])) return "ControlCamera";
        if (dynamic_cast<Brasswick::Input::InputContextNone*>(all[1])) return "None";
        return "other";
    }

    LogCapture log;
    CameraContainer* rig = nullptr;
    Exploration::Room* battleRoom = nullptr;
    std::shared_ptr<GameContextSystem> contexts = std::make_shared<GameContextSystem>();
    std::shared_ptr<Contexts::GameContextExplorationIdle> idle = std::make_shared<Contexts::GameContextExplorationIdle>();
    std::shared_ptr<TaskCameraControl> task;
};

// What is tested: a drag pans only where it may, pulling the floor under the cursor, plus the
// first frame's push.
// Actions: per case, start a drag and move the pointer 120 px right and 80 px down in one frame.
// Expected: outside the idle and the battle, and with move off, nothing moves and no drag is
// held; otherwise the rig moves by the floor distance between the two pointer positions plus a
// push of 0.1 x (1/30) / 0.25 along it, so the floor point that was under the old position is
// under the new one, give or take that push.
TEST_F(CameraControlTest, ADragPansOnlyInIdleOrBattleWithMoveOnAndKeepsTheFloorUnderTheCursor)
{
    struct Case {
        const char* name;
        PLACE place;
        bool move;
        bool pans;
    };
    const Case cases[] = {
        // First: the idle context, once set, stays for the cases after.
        {"elsewhere", PLACE::ELSEWHERE, true, false},
        {"battle", PLACE::BATTLE, true, true},
        {"idle", PLACE::IDLE, true, true},
        {"battle, move off", PLACE::BATTLE, false, false},
        {"idle, move off", PLACE::IDLE, false, false},
    };
    const glm::vec2 from(900.0f, 600.0f);
    const glm::vec2 to = from + glm::vec2(120.0f, -80.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.place);
        task = std::make_shared<TaskCameraControl>(rig);
        task->SetActiveMove(c.move);
        const glm::vec3 start = RigAt();
        const glm::vec3 floorFrom = FloorUnder(from);
        const glm::vec3 floorTo = FloorUnder(to);
        task->EnableControlCamera();
        EXPECT_EQ(task->IsDragging(), c.pans);
        if (c.pans) DragFrame(to, from);
        const glm::vec3 moved = RigAt() - start;
        if (!c.pans) {
            ExpectNear(moved, glm::vec3(0.0f));
        } else {
            const glm::vec3 floorMove = floorFrom - floorTo;
            const float push = TaskCameraControl::INERTIA_DISTANCE_MAX * Time::DeltaTime() / TaskCameraControl::INERTIA_DELAY_MIN;
            ExpectNear(moved, floorMove + glm::normalize(floorMove) * push);
            EXPECT_LE(glm::distance(FloorUnder(to), floorFrom), push + kTolerance) << "the floor stays under the cursor";
        }
        task->DisableControlCamera();
        Battle::BattleManager::room = nullptr;
    }
}

// What is tested: the drag's first step, which reports one position twice, gives no direction
// to push along.
// Actions: in the idle, start a drag whose first step is one position twice, then hold it
// still a few frames.
// Expected: the rig stays exactly where it was (a push along no direction would make its
// position not a number).
TEST_F(CameraControlTest, ADragsFirstStepWithOnePositionTwiceLeavesTheRigWhereItIs)
{
    Place(PLACE::IDLE);
    const glm::vec3 start = RigAt();
    task->EnableControlCamera();
    DragFrame({900.0f, 600.0f}, {900.0f, 600.0f});
    for (int frame = 0; frame < 3; ++frame) UpdateFrame();
    EXPECT_EQ(RigAt(), start);
}

// What is tested: the drag's momentum: it builds up over 0.25 s of movement, falls while the
// pointer is held still, and after release keeps pushing along the last direction, fading out.
// Actions: drag in the idle for some moving frames, then some still frames, release, and let
// 20 frames pass.
// Expected: the ramp at release is min(moving, 0.25 s) less the still time (not below 0); after
// release the rig keeps moving exactly while the ramp lasts, each frame's push at most 0.1 and
// smaller than the one before.
TEST_F(CameraControlTest, MomentumBuildsUpToItsCeilingFallsWhenStillAndFadesAfterRelease)
{
    struct Case {
        int moving;
        int still;
        float rampAtRelease;
        // Frames the push lasts after release: while the ramp, falling by 1/30 s a frame,
        // stays above 0.
        int pushedAfter;
    };
    const float dt = 1.0f / 30.0f;
    const Case cases[] = {
        {3, 0, 3 * dt, 2},
        {12, 0, 0.25f, 7},
        {12, 2, 0.25f - 2 * dt, 5},
        {3, 5, 0.0f, 0},
    };
    Place(PLACE::IDLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.moving) + " moving, " + std::to_string(c.still) + " still");
        task = std::make_shared<TaskCameraControl>(rig);
        task->EnableControlCamera();
        glm::vec2 at(900.0f, 500.0f);
        for (int frame = 0; frame < c.moving; ++frame) {
            DragFrame(at + glm::vec2(0.0f, 30.0f), at);
            at += glm::vec2(0.0f, 30.0f);
        }
        for (int frame = 0; frame < c.still; ++frame) UpdateFrame();
        EXPECT_NEAR(task->GetInertiaRamp(), c.rampAtRelease, 1e-4f);
        task->DisableControlCamera();
        EXPECT_NEAR(task->GetInertiaRamp(), c.rampAtRelease, 1e-4f) << "release keeps the ramp";

        int pushedFrames = 0;
        float lastPush = TaskCameraControl::INERTIA_DISTANCE_MAX + kTolerance;
        for (int frame = 0; frame < 20; ++frame) {
            const glm::vec3 before = RigAt();
            UpdateFrame();
            const float push = glm::distance(RigAt(), before);
            if (push < 1e-5f) continue;
            ++pushedFrames;
            EXPECT_LT(push, lastPush);
            lastPush = push;
        }
        EXPECT_EQ(pushedFrames, c.pushedAfter);
    }
}

// What is tested: two fingers zoom at once and never pan, and drags stay off for 0.1 s after.
// Actions: in the idle, a drag is held while two fingers go down 200 px apart, come to 160 px,
// then to 280 px; the fingers lift and the drag goes on.
// Expected: the zoom is the start zoom + (200 - d) x -0.125 at once; the rig does not move
// while the fingers are down nor in the cooldown frames after, then the drag pans again.
TEST_F(CameraControlTest, APinchZoomsFromItsFirstDistanceAndKeepsDragsOffForACooldown)
{
    Place(PLACE::IDLE);
    rig->ZoomTo(-25.0f, 0.0f);
    for (int frame = 0; frame < 5; ++frame) app->Tick();
    const float startZoom = rig->GetCurrentZoom();
    task->EnableControlCamera();
    const glm::vec3 start = RigAt();
    const glm::vec2 centre(960.0f, 540.0f);
    const auto fingers = [&](Kind kind, float distance) {
        Frame({DeviceEvent::Touch(kind, 0, centre - glm::vec2(distance / 2.0f, 0.0f)),
               DeviceEvent::Touch(kind, 1, centre + glm::vec2(distance / 2.0f, 0.0f))});
    };
    const float distances[] = {200.0f, 160.0f, 280.0f};
    glm::vec2 at(900.0f, 500.0f);
    for (float distance : distances) {
        SCOPED_TRACE(distance);
        fingers(distance == distances[0] ? Kind::TouchDown : Kind::TouchMove, distance);
        task->OnDraggingMove(at + glm::vec2(40.0f, 0.0f), at);
        at += glm::vec2(40.0f, 0.0f);
        task->OnUpdate();
        EXPECT_NEAR(rig->targetZoom, startZoom + (200.0f - distance) * -0.125f, 1e-4f);
        EXPECT_FLOAT_EQ(rig->targetZoomDuration, 0.0f);
        EXPECT_FLOAT_EQ(InputInterpreterMouse::endZoomCooldown, 0.1f);
        ExpectNear(RigAt(), start);
    }
    fingers(Kind::TouchUp, 280.0f);
    int frozen = 0;
    for (int frame = 0; frame < 10; ++frame) {
        const glm::vec3 before = RigAt();
        task->OnDraggingMove(at + glm::vec2(40.0f, 0.0f), at);
        at += glm::vec2(40.0f, 0.0f);
        UpdateFrame();
        if (glm::distance(RigAt(), before) > 1e-4f) break;
        ++frozen;
    }
    // 0.1 s at 1/30 s a frame: the third frame lands on the end of the cooldown.
    EXPECT_GE(frozen, 2);
    EXPECT_LE(frozen, 3);
    EXPECT_LT(frozen, 10) << "the drag pans once the cooldown is over";
}

// What is tested: the wheel's zoom through the camera context, whatever the step's size.
// Actions: per case, set zoom and cinematic mode, hold a shift key or not, turn the wheel.
// Expected: +2 or -2 zoom units over 0.1 s; nothing with zoom off, nor in cinematic mode with
// either shift held; a still wheel zooms nothing.
TEST_F(CameraControlTest, TheWheelZoomsByTwoForAnyStepUnlessZoomIsOffOrCinematicWithShift)
{
    struct Case {
        const char* name;
        float notches;
        bool zoom;
        bool cinematic;
        KeyCode shift;
        float expected;
    };
    const Case cases[] = {
        {"small step in", 0.1f, true, false, KeyCode::None, 2.0f},
        {"big step in", 5.0f, true, false, KeyCode::None, 2.0f},
        {"small step out", -0.2f, true, false, KeyCode::None, -2.0f},
        {"big step out", -4.0f, true, false, KeyCode::None, -2.0f},
        {"zoom off", 1.0f, false, false, KeyCode::None, 0.0f},
        {"cinematic", 1.0f, true, true, KeyCode::None, 2.0f},
        {"cinematic, left shift", 1.0f, true, true, KeyCode::LeftShift, 0.0f},
        {"cinematic, right shift", -1.0f, true, true, KeyCode::RightShift, 0.0f},
        {"shift without cinematic", -1.0f, true, false, KeyCode::LeftShift, -2.0f},
        {"still wheel", 0.0f, true, false, KeyCode::None, 0.0f},
    };
    task->Activate();
    PlayTimeline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task->SetActiveZoom(c.zoom);
        rig->cinematicModActive = c.cinematic;
        rig->ZoomTo(-25.0f, 0.0f);
        rig->targetZoomDuration = 0.0f;
        std::vector<DeviceEvent> events;
        if (c.shift != KeyCode::None) events.push_back(DeviceEvent::Key(c.shift, true));
        if (c.notches != 0.0f) events.push_back(DeviceEvent::Wheel(c.notches));
        Frame(events);
        EXPECT_FLOAT_EQ(rig->targetZoom, -25.0f + c.expected);
        if (c.expected != 0.0f) {
            EXPECT_FLOAT_EQ(rig->targetZoomDuration, 0.1f);
        }
        if (c.shift != KeyCode::None) Frame({DeviceEvent::Key(c.shift, false)});
        Frame();
    }
    rig->cinematicModActive = false;
}

// What is tested: the turns by the rotate keys and the touch buttons' bus event; the pad's
// shoulder buttons are not camera inputs.
// Actions: per case, with rotation on or off, raise the input and let 1 s pass.
// Expected: the view turns by the angle (a quarter for keys) about the vertical axis, or not at
// all with rotation off or for a shoulder.
TEST_F(CameraControlTest, TheRotateInputsTurnTheViewByTheirAngleUnlessRotationIsOff)
{
    struct Case {
        const char* name;
        bool rotation;
        std::function<void()> raise;
        float turn;
    };
    using GameAction = InputProviderComputer::GameAction;
    const auto key = [this](GameAction action) {
        return [this, action] {
            Frame({DeviceEvent::Key(InputProviderComputer::KeyFor(action), true)});
            Frame({DeviceEvent::Key(InputProviderComputer::KeyFor(action), false)});
        };
    };
    const auto button = [](float angle) {
        return [angle] { InputEvents::OnBtnRotateCameraClicked.Dispatch(angle); };
    };
    const auto shoulder = [this](Brasswick::Engine::GamepadButton pressed) {
        return [this, pressed] {
            constexpr int pad = 1;
            ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
            Frame({DeviceEvent::Pad(Kind::PadAdded, pad)});
            Frame({DeviceEvent::Pad(Kind::PadButtonDown, pad, static_cast<int>(pressed))});
            Frame({DeviceEvent::Pad(Kind::PadButtonUp, pad, static_cast<int>(pressed))});
            ControllerManager::SetOverrideControllerType(Type::MOUSE);
        };
    };
    using Brasswick::Engine::GamepadButton;
    const Case cases[] = {
        {"key right", true, key(GameAction::RotateCameraRight), 90.0f},
        {"key left", true, key(GameAction::RotateCameraLeft), -90.0f},
        {"button next", true, button(90.0f), 90.0f},
        {"button previous", true, button(-90.0f), -90.0f},
        {"right shoulder", true, shoulder(GamepadButton::RightShoulder), 0.0f},
        {"left shoulder", true, shoulder(GamepadButton::LeftShoulder), 0.0f},
        {"key right, rotation off", false, key(GameAction::RotateCameraRight), 0.0f},
        {"button next, rotation off", false, button(90.0f), 0.0f},
        {"left shoulder, rotation off", false, shoulder(GamepadButton::LeftShoulder), 0.0f},
    };
    task->Activate();
    PlayTimeline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task->SetActiveRotation(c.rotation);
        const float before = rig->GetRotationY();
        c.raise();
        for (int frame = 0; frame < 30; ++frame) app->Tick();
        const float turned = std::remainder(rig->GetRotationY() - before, 360.0f);
        EXPECT_NEAR(turned, c.turn, 0.01f);
    }
}

// What is tested: the pan keys through the camera context.
// Actions: per case, hold one pan key for a frame, with a drag held or move off for some.
// Expected: right and left move the rig 20 x dt along the camera's right on the floor; up and
// down along the camera's floor forward; the height never changes; nothing while a drag is
// held or with move off.
TEST_F(CameraControlTest, ThePanKeysMoveAlongTheCameraOnTheFloorUnlessDraggingOrMoveOff)
{
    using GameAction = InputProviderComputer::GameAction;
    struct Case {
        const char* name;
        GameAction action;
        glm::vec3 screen;
        bool drag;
        bool move;
    };
    const Case cases[] = {
        {"up", GameAction::PanCameraUp, {0, 1, 0}, false, true},
        {"down", GameAction::PanCameraDown, {0, -1, 0}, false, true},
        {"right", GameAction::PanCameraRight, {1, 0, 0}, false, true},
        {"left", GameAction::PanCameraLeft, {-1, 0, 0}, false, true},
        {"right while dragging", GameAction::PanCameraRight, {1, 0, 0}, true, true},
        {"up with move off", GameAction::PanCameraUp, {0, 1, 0}, false, false},
    };
    Place(PLACE::IDLE);
    task->Activate();
    PlayTimeline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task->SetActiveMove(c.move);
        if (c.drag) task->EnableControlCamera();
        const glm::vec3 before = RigAt();
        const glm::quat view = rig->mainCamera->GetTransform()->Rotation();
        const KeyCode key = InputProviderComputer::KeyFor(c.action);
        Frame({DeviceEvent::Key(key, true)});
        const float dt = Time::DeltaTime();
        const glm::vec3 moved = RigAt() - before;
        Frame({DeviceEvent::Key(key, false)});
        if (c.drag || !c.move) {
            ExpectNear(moved, glm::vec3(0.0f));
        } else {
            glm::vec3 along = view * c.screen;
            along.y = 0.0f;
            ExpectNear(moved, along * 20.0f * dt);
            EXPECT_GT(glm::length(moved), 0.0f);
            if (c.screen.y == 0.0f) {
                EXPECT_NEAR(glm::length(moved), 20.0f * dt, kTolerance) << "the camera's right lies on the floor";
            }
        }
        task->DisableControlCamera();
    }
}

// What is tested: switching the control on and off.
// Actions: set it up as the exploration's idle does, activate, play the timeline, raise each
// subscribed input; deactivate during a drag, play the timeline, raise them again.
// Expected: activation logs "Activate", puts the camera context in slot 1, writes the rig and
// (14, 21) into the gamepad camera's statics, shows the touch camera buttons and hears every
// input; deactivation puts the empty context in slot 1, ends the drag ("DisableControlCamera"),
// hides the buttons, zeroes the zoom cooldown and hears nothing more.
TEST_F(CameraControlTest, ActivationListensAndShowsItsControlsAndDeactivationUndoesAll)
{
    TaskCameraControl& set = task->SetActiveMove(true).SetActiveZoom(false).SetActiveRotation(false).SetGamepadVirtualPositionSpeed({14.0f, 21.0f});
    EXPECT_EQ(&set, task.get());
    EXPECT_TRUE(task->IsActiveMove());
    EXPECT_FALSE(task->IsActiveZoom());
    EXPECT_FALSE(task->IsActiveRotation());
    InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
    Place(PLACE::IDLE);

    auto* drag = Of<InputContextControlCamera, InputInterpreterCameraDragAndDrop>();
    auto* update = Of<InputContextControlCamera, Brasswick::Input::InputInterpreterUpdate>();
    auto* ui = Of<InputContextControlCamera, InputInterpreterUICamera>();
    ASSERT_TRUE(drag && update && ui);
    const auto listeners = [&] {
        return std::vector<std::size_t>{drag->OnDragStarted.Count(), drag->OnDragEnded.Count(), update->OnUpdate.Count(),
                                        ui->OnBtnRotateCameraClicked.Count(), ui->OnRotateNegative.Count(),
                                        ui->OnRotatePositive.Count(), ui->OnUpArrowDown.Count(),
                                        ui->OnDownArrowDown.Count(), ui->OnRightArrowDown.Count(),
                                        ui->OnLeftArrowDown.Count(), ui->OnScroll.Count()};
    };
    const std::vector<std::size_t> none(11, 0);
    const std::vector<std::size_t> once(11, 1);
    ASSERT_EQ(listeners(), none);
    const std::size_t typeHandlers = ControllerManager::ControllerTypeChangeHandlerCount();
    // The camera buttons' steps queued, by class.
    std::vector<std::string> buttons;
    TimelineRecorder queued([&buttons](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
        const std::string kind = Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step));
        if (kind.rfind("StepUIBtnTouchCamera", 0) == 0) buttons.push_back(kind);
    });

    task->Activate();
    task->Activate();
    EXPECT_EQ(listeners(), once) << "activating twice listens once";
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), typeHandlers + 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {"Activate"}), 2);
    EXPECT_EQ(InputInterpreterGamepadCamera::cameraContainer.Get(), rig);
    EXPECT_EQ(InputInterpreterGamepadCamera::gamepadVirtualPositionSpeed, glm::vec2(14.0f, 21.0f));
    queued.Record();
    PlayTimeline();
    EXPECT_EQ(Slot1(), "ControlCamera");
    EXPECT_EQ(buttons, (std::vector<std::string>{"StepUIBtnTouchCameraShow", "StepUIBtnTouchCameraShow"}));
    buttons.clear();

    drag->OnDragStarted.Invoke();
    EXPECT_TRUE(task->IsDragging());
    EXPECT_EQ(drag->OnDragging.Count(), 1u);
    InputInterpreterMouse::endZoomCooldown = 0.05f;
    Blackbox::StandInCalls::Clear();
    log.entries.clear();

    task->Deactivate();
    EXPECT_FALSE(task->IsDragging());
    EXPECT_EQ(listeners(), none);
    EXPECT_EQ(drag->OnDragging.Count(), 0u);
    EXPECT_EQ(ControllerManager::ControllerTypeChangeHandlerCount(), typeHandlers);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Log, {"DisableControlCamera"}), 1);
    EXPECT_FLOAT_EQ(InputInterpreterMouse::endZoomCooldown, 0.0f);
    queued.Record();
    PlayTimeline();
    EXPECT_EQ(Slot1(), "None");
    EXPECT_EQ(buttons, std::vector<std::string>{"StepUIBtnTouchCameraHide"});
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
