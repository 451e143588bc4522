/*
 * Loads test scenes into a real Application and checks which HUDLibrary the static Instance()
 * returns and which text template it hands out. Each test builds its own application and shuts it
 * down. The template depends on the device type forced through ControllerManager, which outlives
 * the application, so the teardown restores it.
 */
#include "platform/scene/SceneTestSupport.h"

#include "boot/GameTypes.h"
#include "ui/HUDLibrary.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/Cursor.h"
#include "ui/input/ControllerManager.h"

#include <gtest/gtest.h>

namespace Brasswick::Libraries {
namespace {

using Cindral::Dungeon::UI::ControllerManager;
using Type = ControllerManager::CONTROLLER_TYPE;

class HUDLibraryTest : public ::testing::Test {
protected:
    HUDLibraryTest() { EXPECT_TRUE(Cindral::Boot::GameTypes::RegisterComponents(app.Components())); }
    ~HUDLibraryTest() override
    {
        app.Shutdown();
        // The forced device is process-wide: put back the mouse the other tests expect.
        ControllerManager::SetOverrideControllerType(Type::MOUSE);
        Engine::Cursor::Reset();
    }

    Engine::Application app{SceneTests::ContentDir()};
};

TEST_F(HUDLibraryTest, TheLastOneWokenIsPublishedWhileItsSceneIsLoaded)
{
    // Nothing is published before the load, so the non-null instance below must come from this
    // scene.
    EXPECT_EQ(HUDLibrary::Instance(), nullptr);
    ASSERT_NE(app.Scenes().LoadScene("TestHUDLibraries", Engine::LoadSceneMode::Additive), nullptr);
    app.Tick();
    const HUDLibrary* hud = HUDLibrary::Instance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->GetGameObject()->Name(), "HUDSecond");
    EXPECT_EQ(hud->prefabHUDTextInfo, "HUD/TextInfo_Second");

    app.Scenes().UnloadSceneAsync("TestHUDLibraries");
    // The checks wait for a tick after the unload request; Instance() must then be null, not a
    // pointer into the unloaded scene.
    app.Tick();
    EXPECT_FALSE(app.Scenes().IsLoaded("TestHUDLibraries"));
    EXPECT_EQ(HUDLibrary::Instance(), nullptr);
}

TEST_F(HUDLibraryTest, TheTextInfoTemplateFollowsTheInputDevice)
{
    ASSERT_NE(app.Scenes().LoadScene("TestHUDLibraries"), nullptr);
    app.Tick();
    const HUDLibrary* hud = HUDLibrary::Instance();
    ASSERT_NE(hud, nullptr);
    const struct {
        Type device;
        const char* expected;
    } cases[] = {
        {Type::GAMEPAD, "HUD/TextInfoConsole_Second"},
        {Type::MOUSE, "HUD/TextInfo_Second"},
        {Type::TOUCH, "HUD/TextInfoConsole_Second"},
    };
    // The same library object answers for each device, so the choice is made at the call. The
    // order makes the answer change at each step: console, plain, console.
    for (const auto& c : cases) {
        ControllerManager::SetOverrideControllerType(c.device);
        EXPECT_EQ(hud->PrefabHUDTextInfo(), c.expected) << static_cast<int>(c.device);
    }
}

} // namespace
} // namespace Brasswick::Libraries
