/*
 * Drives tests of pointer, pad and key input by turning scripted device events into interpreter
 * events through the real input manager. The constructor builds the application, the scene and
 * then the input contexts, and the destructor takes them down again with the input manager first.
 * In between, a test attaches handlers to interpreters fetched with Of, plays frames, and compares
 * what the handlers wrote into the shared list. Since the interpreters keep part of their state in
 * statics, these are set to fixed values at both ends, so no test depends on the one before it.
 */
#pragma once

// The mission's input road over a headless application: the shipped input configuration and
// the computer provider, the unit-control context in slot 0 and the camera context in slot 1,
// on a 1920 x 1080 screen whose scene "TestMissionPointer" has a 200 px UI panel in the
// bottom-left corner. Devices are scripted a frame at a time. Every static the interpreters
// share is put back afterwards.

#include "platform/scene/SceneTestSupport.h"

#include "config/GameConfigSettings.h"
#include "framework/input/InputManager.h"
#include "platform/core/Application.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/Screen.h"
#include "support/GameContent.h"
#include "support/TemporaryFolder.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextControlCamera.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterScreenBorder.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {

class MissionInputTest : public ::testing::Test {
protected:
    using DeviceEvent = Brasswick::Engine::DeviceEvent;
    using InputManager = Brasswick::Input::InputManager;
    using Type = ControllerManager::CONTROLLER_TYPE;

    MissionInputTest()
    {
        ResetStatics();
        Brasswick::Engine::Screen::Reset();
        Brasswick::Engine::Paths::SetDataDirOverride(folder.Path() / "data");
        app = std::make_unique<Brasswick::Engine::Application>(SceneTests::ContentDir());
        // The expected values of the border tests rest on this size: with a margin of 20, the
        // right band starts at 1920 - 20 = 1900.
        Brasswick::Engine::Screen::SetResolution(1920, 1080, false);
        Brasswick::Engine::Screen::Resized(1920, 1080);
        EXPECT_TRUE(GameContent::RegisterComponents(app->Components()));
        std::string error;
        scene = app->Scenes().LoadScene("TestMissionPointer", Brasswick::Engine::LoadSceneMode::Additive, &error);
        // A failed load is reported but does not stop the constructor, so scene can still be null
        // when the test body runs.
        EXPECT_NE(scene, nullptr) << error;
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        InputManager::Initialize(nullptr, std::make_shared<InputConfigCindral>(),
                                 std::make_shared<InputProviderComputer>());
        InputManager::SetContext<InputContextControlUnit>(0);
        InputManager::SetContext<InputContextControlCamera>(1);
    }
    ~MissionInputTest() override
    {
        // Runs while the handler list still exists, since members are destroyed only after this
        // body. A test may already have destroyed the manager itself, in which case this is the
        // second call.
        InputManager::Destroy();
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        ControllerManager::SetGamepadTypeOverride(std::nullopt);
        // The application goes before the data directory override is dropped, so it shuts down
        // with its paths still pointing into the temporary folder.
        app.reset();
        Brasswick::Engine::Paths::SetDataDirOverride({});
        Brasswick::Engine::Screen::Reset();
        ResetStatics();
    }
    static void ResetStatics()
    {
        // Above 0 this mutes mouse presses and releases, so a test that expects clicks must set it
        // to 0 first.
        InputInterpreterMouse::endZoomCooldown = 0.1f;
        InputInterpreterScreenBorder::cursorScreenPos = glm::vec2(0.0f);
        InputInterpreterGamepad::leftStickAxis = glm::vec2(0.0f);
        InputInterpreterGamepad::rightStickAxis = glm::vec2(0.0f);
        InputInterpreterGamepadCamera::isSnapping = true;
        InputInterpreterGamepadCamera::cameraContainer = nullptr;
        InputInterpreterGamepadCamera::gamepadVirtualPositionSpeed = glm::vec2(0.0f);
        InputInterpreterGamepadCamera::cameraDisabled = false;
        InputInterpreterGamepadCamera::leftStickAxis = glm::vec2(0.0f);
        InputInterpreterGamepadCamera::rightStickAxis = glm::vec2(0.0f);
        InputInterpreterGamepadCamera::virtualPosition.reset();
        // Quality 1 gives a click-to-drag threshold of 56 pixels.
        Boot::GameConfigSettings::SetQuality(1);
    }

    // Applies the events in the next frame, then lets the provider raise that frame's codes.
    void Frame(const std::vector<DeviceEvent>& events = {})
    {
        // Events passed together land in the same frame: at frame count 7 they are all queued for
        // frame 8, which the tick below then plays.
        for (const DeviceEvent& event : events) {
            app->Input().Script().Queue(Brasswick::Engine::Time::FrameCount() + 1, event);
        }
        app->Tick();
        InputManager::Update(Brasswick::Engine::Time::DeltaTime());
    }
    void Frames(int count)
    {
        // The handler list is not cleared between frames, so events add up over the whole run.
        for (int i = 0; i < count; ++i) Frame();
    }

    template <class TContext, class TInterpreter>
    static TInterpreter* Of()
    {
        // The same interpreter type in another context is a separate object with its own handlers.
        return InputManager::Get<TContext, TInterpreter>();
    }

    TemporaryFolder folder;
    std::unique_ptr<Brasswick::Engine::Application> app;
    Brasswick::Engine::Scene* scene = nullptr;
    std::vector<std::string> heard;
};

} // namespace Cindral::Dungeon::UI::Testing
